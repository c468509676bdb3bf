#pragma once
// TEMPORARY: stand-ins for the dialogs and services other branches are building (tip dialog, start wizard, settings, update check, about, social links, profile
// chooser and profile save dialog). Removed when those land.
#include "model/SettingsStore.h"

#include <QDialog>
#include <QRect>
#include <QString>

class CDialogTip : public QDialog
{
public:
    explicit CDialogTip(QWidget* parent = nullptr) : QDialog(parent) {}
    QString text;
    QString key;
    int exec() override
    {
        if (ReadSettingInt(QStringLiteral("GUI/") + key, 1) == 0)
            return QDialog::Accepted;
        return QDialog::exec();
    }
};

struct SProfileRecord
{
    QString Category, Name, Description, FilePath;
    int Icon = 0;
};

class CDialogProfileSelection : public QDialog
{
public:
    explicit CDialogProfileSelection(QWidget* parent = nullptr) : QDialog(parent) {}
    SProfileRecord selectedProfile;
};

class CDialogProfileSave : public QDialog
{
public:
    explicit CDialogProfileSave(QWidget* parent = nullptr) : QDialog(parent) {}
    QString name;
    QString description;
    int exec() override { return QDialog::Accepted; }
};

class CWizardStart : public QDialog
{
public:
    explicit CWizardStart(QWidget* parent = nullptr) : QDialog(parent) {}
    int exec() override { return 0; }
};

class CSettings : public QDialog
{
public:
    explicit CSettings(QWidget* parent = nullptr) : QDialog(parent) {}
};

class CDialogAbout : public QDialog
{
public:
    explicit CDialogAbout(QWidget* parent = nullptr) : QDialog(parent) {}
};

class CDialogSocial : public QDialog
{
public:
    explicit CDialogSocial(QWidget* parent = nullptr) : QDialog(parent) {}
    int exec() override { return 0; }
};

class CCheckNew : public QDialog
{
public:
    CCheckNew() : QDialog(nullptr) {}
    bool automatic = false;
    QRect rect;
    int screens = 1;
    void show() {}
};
