<?xml version="1.0" encoding="utf-16"?>
<Profile Version="1">

	<Properties Class="Profile">
		<Property Name="Name">Web &amp; print</Property>
		<Property Name="Description">Resized &lt;for&gt; the &quot;web&quot;</Property>
		<Property Name="Category">User-Defined</Property>
	</Properties>

	<Filters>
		<Filter Id="1000" Active="0">
			<Param Type="float">1.000000</Param>
			<Param Type="float">2.500000</Param>
			<Param Type="float">4294901760.000000</Param>
			<Param Type="string">&lt;a&amp;amp;b&gt; &quot;c&quot; &apos;d&apos;</Param>
		</Filter>
		<Filter Id="1010">
			<Param Type="float">-7.000000</Param>
			<Param Type="float">-5.750000</Param>
			<Param Type="float">-4.500000</Param>
			<Param Type="float">-3.250000</Param>
			<Param Type="float">-2.000000</Param>
			<Param Type="float">-0.750000</Param>
			<Param Type="float">0.500000</Param>
			<Param Type="float">1.750000</Param>
			<Param Type="float">3.000000</Param>
			<Param Type="float">4.250000</Param>
			<Param Type="float">5.500000</Param>
			<Param Type="float">6.750000</Param>
			<Param Type="float">8.000000</Param>
			<Param Type="float">9.250000</Param>
			<Param Type="float">10.500000</Param>
			<Param Type="float">11.750000</Param>
			<Param Type="float">13.000000</Param>
			<Param Type="float">14.250000</Param>
			<Param Type="float">15.500000</Param>
			<Param Type="float">16.750000</Param>
			<Param Type="float">18.000000</Param>
			<Param Type="float">19.250000</Param>
			<Param Type="float">20.500000</Param>
			<Param Type="float">21.750000</Param>
			<Param Type="float">23.000000</Param>
			<Param Type="float">24.250000</Param>
			<Param Type="float">25.500000</Param>
			<Param Type="float">26.750000</Param>
			<Param Type="float">28.000000</Param>
			<Param Type="float">29.250000</Param>
			<Param Type="float">30.500000</Param>
			<Param Type="float">31.750000</Param>
			<Param Type="string">text 0 é€</Param>
			<Param Type="string">text 1 é€</Param>
			<Param Type="string">text 2 é€</Param>
			<Param Type="string">text 3 é€</Param>
			<Param Type="string">text 4 é€</Param>
			<Param Type="string">text 5 é€</Param>
			<Param Type="string">text 6 é€</Param>
			<Param Type="string">text 7 é€</Param>
			<Param Type="string">text 8 é€</Param>
			<Param Type="string">text 9 é€</Param>
			<Param Type="string">text 10 é€</Param>
			<Param Type="string">text 11 é€</Param>
			<Param Type="string">text 12 é€</Param>
			<Param Type="string">text 13 é€</Param>
			<Param Type="string">text 14 é€</Param>
			<Param Type="string">text 15 é€</Param>
		</Filter>
		<Filter Id="5040">
			<Param Type="float">800.000000</Param>
			<Param Type="float">600.000000</Param>
			<Param Type="float">0.000000</Param>
		</Filter>
		<Filter Id="5000">
		</Filter>
	</Filters>

	<Properties Class="Rename">
		<Property Name="FilenameFormat">[Filename]_&lt;[Counter]&gt;</Property>
		<Property Name="CounterStart">-5</Property>
		<Property Name="CountStep">2</Property>
		<Property Name="CounterDigits">4</Property>
		<Property Name="CounterReset">1</Property>
		<Property Name="DateType">1</Property>
		<Property Name="DateFormat">5</Property>
		<Property Name="ShowTime">2</Property>
		<Property Name="TimeFormat">3</Property>
		<Property Name="SearchFor"><![CDATA[ ]]></Property>
		<Property Name="ReplaceWith">_&amp;amp;_</Property>
		<Property Name="PresetRename">3</Property>
		<Property Name="ChangeCase">2</Property>
		<Property Name="LowerCaseExt">1</Property>
	</Properties>

	<Properties Class="Output">
		<Property Name="Destination">3</Property>
		<Property Name="OutputFolderStruct">3</Property>
		<Property Name="OutputFolder">Processed &apos;web&apos;</Property>
		<Property Name="DestPath">/home/me/Pictures/out</Property>
		<Property Name="FTPUser">me&amp;you</Property>
		<Property Name="FTPPassword"></Property>
		<Property Name="FTPHost">ftp.example.org</Property>
		<Property Name="FTPFolder">/www/photos</Property>
		<Property Name="FTPPort">2121</Property>
		<Property Name="UseSFTP">1</Property>
		<Property Name="SaveOnDiskFacebook">1</Property>
		<Property Name="SaveOnDiskFlickr">1</Property>
		<Property Name="SaveOnDiskFTP">1</Property>
		<Property Name="SaveOnDiskMail">1</Property>
		<Property Name="OpenOutputFolder">1</Property>
		<Property Name="OriginalDate">1</Property>
		<Property Name="DeleteSource">1</Property>
	</Properties>

	<Properties Class="Format">
		<Property Name="OutputFormat">PDF</Property>
		<Property Name="Quality">77</Property>
		<Property Name="FileSize">250</Property>
		<Property Name="FixedSize">1</Property>
		<Property Name="Interlaced">2</Property>
		<Property Name="PNGComp">0</Property>
		<Property Name="PdfAlg">3</Property>
		<Property Name="TiffAlg">6</Property>
		<Property Name="TiffType">5</Property>
		<Property Name="JpegType">3</Property>
		<Property Name="CustomProfile">/usr/share/color/icc/my profile.icc</Property>
		<Property Name="Multipage">1</Property>
		<Property Name="DefaultFormat">PNG</Property>
	</Properties>

	<Properties Class="Interface">
		<Property Name="Step1Preview">1</Property>
		<Property Name="Step2Preview">1</Property>
	</Properties>

</Profile>

