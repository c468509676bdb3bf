<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CBatchRun</name>
    <message>
        <source>Failed to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process started at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing %1 images with %2 graphical filter(s) per image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating a single multi-page document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System: %1 CPU core(s) detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launching %1 thread(s) of execution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process interrupted by the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Process completed with %1 errors. For details see the log above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process completed without errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully uploaded %1 picture(s).<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting temporary files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to upload: no photo has a result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the mail client...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCheckNew</name>
    <message>
        <source>Check for New Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimmerset will now check if a newer version of the program is available. No information about you or your computer will be sent to our servers. Please select &apos;Yes&apos; if a firewall warning will be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version of Glimmerset is available for download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: You can update to the latest version of Glimmerset free of charge!

Update Instructions:
1. Click on &apos;Update&apos; to launch the download of the new setup file
2. After completing the download, launch the setup and follow the instruction on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have the latest version of Glimmerset installed on your computer.<byte value="xd"/>
Please check back in a few weeks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the version you have installed on your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are unable to access Glimmerset&apos;s site. Your firewall may be blocking this connection. Please check your firewall&apos;s settings and try again.

In case you don&apos;t want Glimmerset to automatically check for updates at startup please disable the checkbox below.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CControlImageThread</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying &apos;%1&apos; filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product was created using the Qt framework (LGPL license)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product includes the ImageMagick library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product includes the LibRaw library (LGPL license)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product includes the libexif library (LGPL license)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product includes the curl library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product includes software developed by the OpenSSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogAskReview</name>
    <message>
        <source>Feedback Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for using Glimmerset. If you are encountering problems, need support or have suggestions for us, please let us know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are enjoying Glimmerset we will greatly appreciate a review on the Mac App Store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review on App Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogFilterSelection</name>
    <message>
        <source>Select Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decorate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No filter selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogFont</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strike Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogGSWarning</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimmerset cannot read %1 documents.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to read %1 documents Glimmerset requires Ghostscript to be installed on your computer.<byte value="xd"/>
<byte value="xd"/>
Install the &quot;ghostscript&quot; package of your distribution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download GhostScript</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogOverwrite</name>
    <message>
        <source>Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image %1
already exists, do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogOverwriteRename</name>
    <message>
        <source>Rename Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A photo with the same name already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogProfileSave</name>
    <message>
        <source>Profile&apos;s Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify a name and description for this profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a name for the new profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogProfileSelection</name>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profile selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile file could not be changed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogRename</name>
    <message>
        <source>Edit Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the last keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change cases to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lowercases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPPERCASES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed Cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use lower-case for extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset for each input folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original photo date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;&amp; Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Folder Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogSaveProject</name>
    <message>
        <source>Save Settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have to setup Glimmerset each time for the same tasks, you can just save your settings and load them later. Would you like to save your settings now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogSearch</name>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder and press Ok to add it to your search path.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogSocial</name>
    <message>
        <source>Connect with Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect with us and be the first to learn about new versions and features, you will also help us spread the word about Glimmerset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up to our newsletter to receive news and discounts for our products:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this window again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogTip</name>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this tip again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogUnsupportedFormat</name>
    <message>
        <source>Unsupported Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are trying to add file formats that are not supported by Glimmerset, as a result some files were not added to the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogUploadPassword</name>
    <message>
        <source>Upload password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password is known for the user &quot;%1&quot; on &quot;%2&quot;.
Type it to upload the photos of this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterCrop</name>
    <message>
        <source>Original image size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterCustomMask</name>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate mask for portrait images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a different mask for portrait images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterFrame</name>
    <message>
        <source>Sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blurred</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterLogo</name>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterRaise</name>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterResize</name>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t upscale images that are smaller
than specified size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original image size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Width &amp; Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterRotate</name>
    <message>
        <source>Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Landscape</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterSimpleBorder</name>
    <message>
        <source>in Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterText</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line spacing (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Bounding-Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servicemark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFiltersEnum</name>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grunge Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vintage Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFolderWalkProgress</name>
    <message>
        <source>Looking for photos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files found in %2 folders...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormatSettings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size/Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no settings for this format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interlace Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Size (KB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors/BitDepth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use best compression (slower writing speed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CListThumb</name>
    <message>
        <source>Top-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMailClientWatch</name>
    <message>
        <source>The mail client ended at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail client confirmed the message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail client confirmed the message: the temporary files were deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail client ended with an error: the message may not have been sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail client had not confirmed the message: the temporary files were not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program closed at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary files were deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s opener had not ended: the temporary files were not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s opener ended with an error: the message may not have been opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s opener has ended: the temporary files were deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainPanel1</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag &amp; Drop Your Photos Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or Click To Add Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected photo(s) from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all photos from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the photos you want to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Step 2 and define the edits you want to apply to your photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Photo(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;older with Subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search &amp;&amp; Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Small Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Large Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Photo(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove S&amp;elected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainPanel2</name>
    <message>
        <source>Add Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sh&amp;ow preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No filter selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected filter(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all filters?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &amp;Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a graphic filter that will be applied on all the photos added in Step 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Step 3 and select the output folder and image format for the edited photos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainPanel3</name>
    <message>
        <source>Select a folder for saving the resulting photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected to write the resulting photos in the same folder where the originals reside.

If you&apos;d like to keep the originals but still write the resulting photos in the same folder, you need to change the processed photos&apos; name in Step2 &gt; Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected to delete the original photos after writing the processed ones. We advise you to backup the originals before using this option for the first time.

This action will only delete the originals if the processed photos are correctly written.

In case there are no filters selected the photos will actually be moved very fast and eventually renamed with no quality loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you are ready, go ahead and apply the changes to your photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also save on My Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create a single multi-page document from all photos (only valid for PDF, TIF, GIF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open output folder after processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set output photo&apos;s &amp;date and attributes same as original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete source photo after processing (move photo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SFTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recreate original folder structure in selected folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is not remembered: no keyring is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder on My Computer (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use selected folder as output destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use original photos&apos; folder as output destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a subfolder in the original photos&apos; folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPixelShare</name>
    <message>
        <source>the run was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs %1 MiB of pixel memory, the batch may use %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProcessController</name>
    <message>
        <source>Glimmerset - Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload not completed. Abort the operation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo processing not completed. Abort the operation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail hand-off not completed. Abort the operation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the mail client</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProcessThread</name>
    <message>
        <source>Failed to process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Rename and Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Rename and Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to apply &apos;%1&apos; filter to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary folder for the results cannot be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output folder is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subfolder name &quot;%1&quot; is not a plain folder name; the results go to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is taken by another photo of this run; written as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed and renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed and replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source kept because it changed during the run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture data ended early, so the source was kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture data ended early</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProjectFiles</name>
    <message>
        <source>Could not load profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now just add your photos in Step 1 and optionally adjust the settings from Step 2 and Step 3 as you like.

When you are done select Process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings will be discarded. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to disable all notifications when running the script?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScripts</name>
    <message>
        <source>The property &quot;%1&quot; is &quot;%2&quot;; it must be %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of a format this program writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds more than %1 elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a profile or script: &lt;%1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Images elements where one is needed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help with translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use multicore processors for speeding up image processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create detailed log file with the processed images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show profiles window at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show wizard window at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipage Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demosaicing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save each layer as a separate image (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatten all layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the first layer only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto, best algorithm for camera model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use camera&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average the entire image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave unclipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend clipped and unclipped values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconstruct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStepToolBar</name>
    <message>
        <source>Wizard Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1 - Add all the photos you want to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2 - Set the graphic filters that will be applied on all selected photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3 - Select the output path and image format for the edited photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you are ready select Process to have all your photos edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpload</name>
    <message>
        <source>The photos that were not uploaded are kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files attached successfuly. We advise deleting the temporary files that Glimmerset may have created in the process (be sure to do that only after you have finished sending your e-mail). Delete temporary files now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open default mail client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your photos are kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The composed message is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source photos kept because their results were not delivered: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder will be created by the upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which does not confirm that a mail client took it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message is with the mail client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail hand-off cancelled by the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source photos were kept because the hand-off could not be confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The older %1 on the server is now %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the server held an older %1, it may now be %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message was handed to the mail client, which has not confirmed it yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the mail client has confirmed the message?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload of %1 left a hidden file on the server: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload of %1 may have left a hidden file on the server: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written over the older file of that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (the server held no file of that name before).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (whether the server held a file of that name before is not known).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail hand-off interrupted before the mail client confirmed it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created now? Do so only once you have sent your e-mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the desktop&apos;s opener has ended?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which still runs and does not confirm that a mail client took it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWizardStart</name>
    <message>
        <source>Welcome to Glimmerset!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimmerset&apos;s interface is designed as a three-step wizard, so you just need to follow the predefined steps in order to edit your photos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To get help press the F1 key anywhere in the interface for a detailed description of the settings.

Press &apos;Next&apos; to see the tutorials.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this wizard again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a more in-depth, hands-on experience we recommend the following tutorial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial - How to Resize and Rotate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSettle</name>
    <message>
        <source>still being written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterBlank</name>
    <message>
        <source>There are no settings for this filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterCrop</name>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterFrame</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw over a transparent background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply random frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterRaise</name>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterSettings</name>
    <message>
        <source>&amp;Show preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit in window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterShadow</name>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw over a white background</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterSimpleBorder</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use uniform dimensions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagickSetup</name>
    <message>
        <source>PDF and EPS files are switched off by ImageMagick&apos;s security policy on this system.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Glimmerset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi&amp;zard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tutorials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Pr&amp;ofile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1 - Add &amp;Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2 - Edit P&amp;hotos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3 - &amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to &amp;Resize and Rotate Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Our Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wizard Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to save your settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the script &quot;%1&quot; now?

Its photos are processed as the script says and Glimmerset then closes without saving your current settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log file will be created after the first processing session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no photos to process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to process %1 photos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An output folder, for the edited photos, needs to be selected before processing (Step 3 &gt; Destination &gt; Folder on My Computer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected folder does not exist, do you want to create it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected to delete the source photos after writing the modified ones. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoFolders</name>
    <message>
        <source>The search of %1 was cut short: the folders below %2, more than %3 deep, were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search of %1 was cut short below %2: a folder was moved while it was searched, and the folders not yet searched were left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoSnapshot</name>
    <message>
        <source>larger than a photo may be (%1 MiB, at most %2 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ran out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessCommand</name>
    <message>
        <source>There are no photos to process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was processed: the script names no output format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>The SFTP server %1 is not known yet. Its %2 key fingerprint is:

%3

Only go on if this is the fingerprint of your server. Trust this key and connect?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project was created with a different program version so it may not be correctly imported.
In order to correct any potential problems adjust the settings and save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a text copyright notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a copyright logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds different masks for portrait and landscape photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a simple shaped frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a grunge frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a classic picture frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a vintage frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightens or darkens image edges to give a 3D raised or lowered effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives picture a shadow effect around the edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a simple border around the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically rotates photos based on the information embedded by the digital camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuts a rectangular subregion from the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusts image size using pixels or percents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotates by a specified number of degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep original image format (if possible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically adjusts contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transforms from true colors to grayscale colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transforms picture to a charcoal sketch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamps picture with date and time information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates an implosion effect in the center of the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds noise to picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes picture look like an oil painting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduces noise caused by poor lighting conditions or mobile digital cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes picture look older, in warmer colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes picture look like a sculpture in grayscale or true colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpens picture by enhancing edge contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes picture blurry by spreading pixels randomly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates a twisting motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates a horizontal wave effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s host key is not in %1; an unattended run does not accept new keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s host key was not trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key differs from the one recorded in %1. The connection was refused; someone may be impersonating the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically adjusts gamma level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to JPEG with High Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to JPEG file format with high quality (90%) which will result in larger file sizes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to JPEG with Medium Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to JPEG file format with medium quality (75%) which will result in medium file sizes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to PDF Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a single PDF album from all the photos added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to PNG file format for the best quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to TIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to TIFF file format for the best quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Black &amp; White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Charcoal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Implode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Oil Painting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Shade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Swirl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If photos are organized into a folder with a meaningful name, this profile will rename all contained pictures to the folder&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the names for a set of photos to the original dates when they were taken and also adds a counter to differentiate between photos taken at the same time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize for Auction Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make photos very small (400x300) for uploading to auction sites like eBay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize for Sending via Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make photos smaller (1280x960) for sending as attachment via email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize for Uploading Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make photos smaller (1600x1200) for uploading online to sites like Facebook, Picasa, or for sharing with friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send photos via E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Twitpic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload photos to Twitpic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Picasa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload photos to Picasa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload photos to Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>Nothing was processed: this script deletes its source photos. Save it with notifications disabled to run it unattended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process interrupted by %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
