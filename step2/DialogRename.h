#pragma once
#include "model/UserProfile.h"

#include <QDialog>
#include <cstdint>

class CImageCache;
class CListImages;
class QCheckBox;
class QComboBox;
class QCommandLinkButton;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Edit Names": the naming pattern of the output files and its options, with the name one
// sample photo would get. Every change goes at once into the project's working naming record
// (so the preview is the batch's own expansion); OK stores the options in the project, Cancel
// brings the working record back to the stored options.
class CDialogRename : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogRename(QWidget* parent = nullptr);
    ~CDialogRename() override;

    // The sample photo, set by the caller before exec; empty when there is none.
    QString SamplePath;
    QString SampleFolder;
    QString SampleBaseName;
    QString SampleExtension;
    int32_t SamplePosition = 0;
    int32_t SampleFolderIndex = 0;

public slots:
    int exec() override;
    void accept() override;
    void reject() override;
    void UpdatePreview();

    void on_buttonAddKeyword_clicked();
    void on_buttonRemoveKeyword_clicked();
    void on_buttonReset_clicked();
    void SourceFilename();
    void SourceFoldername();
    void SourceExtension();
    void Counter();
    void DateTime();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildForm();
    void FillControls(const SStep2Settings& options);
    // The options the controls show (the preset choice is the caller's).
    SStep2Settings OptionsOfControls() const;
    void AppendKeyword(const QString& keyword);
    void OnChange();

    CListImages* Images;
    CUserProfile* Profile;
    CImageCache* ImageCache;
    bool Loading = true;

    QLineEdit* editKeywords;
    QCommandLinkButton* buttonAddKeyword;
    QCommandLinkButton* buttonRemoveKeyword;
    QLineEdit* editPreview;
    QComboBox* comboChangeCasesTo;
    QCheckBox* checkLowerCaseExt;
    QSpinBox* spinStartAt;
    QSpinBox* spinStepBy;
    QSpinBox* spinDigits;
    QCheckBox* checkResetCounter;
    QComboBox* comboUse;
    QComboBox* comboDateFormat;
    QComboBox* comboShowTimeAs;
    QComboBox* comboTimeFormat;
    QLineEdit* editSearchFor;
    QLineEdit* editReplaceWith;
    QPushButton* buttonReset;
    QPushButton* buttonOK;
    QPushButton* buttonCancel;
};
