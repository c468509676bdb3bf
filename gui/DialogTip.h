#pragma once
#include <QDialog>
#include <QString>

namespace Ui {
class CDialogTip;
}

// A modal tip with a banner and a "Don't show this tip again" box. Each use has its own key;
// the box stores under "GUI/" + key whether the tip is still wanted, and once it is not, exec
// returns at once without showing anything.
class CDialogTip : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogTip(QWidget* parent = nullptr);
    ~CDialogTip() override;

    void SetText(const QString& text) { Text = text; }
    void SetKey(const QString& key) { Key = key; }

    // Accepted at once when the tip was turned off; otherwise runs the dialog (OK closes it
    // with Rejected).
    int exec() override;

private slots:
    void on_checkShow_toggled(bool checked);
    void on_buttonOk_clicked();

private:
    QString SettingKey() const { return QStringLiteral("GUI/") + Key; }

    Ui::CDialogTip* ui;
    QString Text;
    QString Key;
    bool Show = true;
};
