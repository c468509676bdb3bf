#pragma once
#include <QWizardPage>

// The two pages of the start wizard; their content comes from the wizard's form.
class CWizardStartFirst : public QWizardPage
{
    Q_OBJECT

public:
    explicit CWizardStartFirst(QWidget* parent = nullptr) : QWizardPage(parent) {}
};

class CWizardStartSecond : public QWizardPage
{
    Q_OBJECT

public:
    explicit CWizardStartSecond(QWidget* parent = nullptr) : QWizardPage(parent) {}
};
