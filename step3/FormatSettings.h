#pragma once
#include <QDialog>

struct SFormatOptions;

class CColorProfiles;
class CFormatsEnum;
class CUserProfile;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;

// The options of the chosen output format, one page per format type (0 to 11). The page's
// controls go into CUserProfile on OK; Reset stores most of its defaults at once. What each
// page shows, stores and enables is FormatPageRules' table.
class CFormatSettings : public QDialog
{
    Q_OBJECT

public:
    enum FormatType {
        TypeNoSettings = 0, TypeDefault, TypeGIF, TypeJP2, TypeJPG, TypePDF, TypePNG, TypeTIFF,
        TypeMIF, TypeHEIF, TypeWEBP, TypeAVIF, TypeCount
    };

    explicit CFormatSettings(QWidget* parent = nullptr);

    void SetFormatType(int type) { Type = type; }
    int GetFormatType() const { return Type; }

    // Shows the page of the format type, filled from the project (exec does this first).
    void ShowPage();
    int exec() override;
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_buttonOK_clicked();
    void on_buttonCancel_clicked();
    void on_buttonReset_clicked();
    void on_checkFixedSizeJPG_toggled(bool);
    void on_comboCompressionPDF_activated(int index);
    void on_comboCompressionTIF_activated(int index);
    void on_comboColorsJPG_activated(int index);
    void on_comboColorsTIF_activated(int index);

private:
    // One quality pair of a page: the slider and the spin box follow each other.
    struct SQuality
    {
        QSlider* Slider = nullptr;
        QSpinBox* Spin = nullptr;
        void Set(int value) const;
        void SetEnabled(bool enabled) const;
        int Value() const;
    };

    void BuildForm();
    QWidget* AddPage(const char* name);
    SQuality AddQuality(QWidget* page, int row, const char* suffix);
    QComboBox* AddCombo(QWidget* page, int row, const QString& label, const char* name);

    void FillPage();
    // Sets the page's controls to options (as FormatPageRules::Shown gives them).
    void Show(const SFormatOptions& options);
    // The project's options with what every control holds.
    SFormatOptions Read() const;
    // The quality and fixed-size controls follow the choices on the page.
    void UpdateEnabling();
    void LoadCustomProfile(QComboBox* colours);

    CUserProfile* Profile;
    CFormatsEnum* Formats;
    CColorProfiles* ColorProfiles;
    int Type = TypeNoSettings;
    int RememberedColour = 0;

    QStackedWidget* Pages = nullptr;
    QPushButton* ButtonReset = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    SQuality Quality[TypeCount];
    QComboBox* ComboOutputFormat = nullptr;
    QComboBox* Interlace[TypeCount] = {};
    QComboBox* ColorsJPG = nullptr;
    QComboBox* ColorsTIF = nullptr;
    QComboBox* CompressionPDF = nullptr;
    QComboBox* CompressionTIF = nullptr;
    QCheckBox* FixedSizeJPG = nullptr;
    QSpinBox* FixedSizeSpinJPG = nullptr;
    QCheckBox* BestCompressionPNG = nullptr;
};
