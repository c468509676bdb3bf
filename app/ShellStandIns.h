#pragma once
// TEMPORARY: stand-ins for the dialogs and services other branches are building (start wizard, settings, update check, about, social links). Removed when those land.
#include "model/SettingsStore.h"

#include <QDialog>
#include <QRect>
#include <QString>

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
