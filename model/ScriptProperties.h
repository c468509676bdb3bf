#pragma once

class QDomNode;
struct SScriptContents;

// The Properties blocks of a profile, script or project file: which property sets which
// setting, and which values a setting refuses. Each function takes one block and fills the
// contents being gathered; a property a block does not know is ignored.
namespace ScriptProperties {

// The Profile block: the profile's name and description.
void ParseProfile(const QDomNode& block, SScriptContents& contents);
// A script's first block: its notification switches.
void ParseScript(const QDomNode& block, SScriptContents& contents);

// One of the blocks every kind of file may hold (Rename, Output, Format, Interface, Monitor),
// chosen by its Class; a block of any other class is ignored.
void ParseSettings(const QDomNode& block, SScriptContents& contents);

void ParseRename(const QDomNode& block, SScriptContents& contents);
void ParseOutput(const QDomNode& block, SScriptContents& contents);
void ParseFormat(const QDomNode& block, SScriptContents& contents);
void ParseInterface(const QDomNode& block, SScriptContents& contents);
// The block alone switches the run into monitor mode.
void ParseMonitor(const QDomNode& block, SScriptContents& contents);

}
