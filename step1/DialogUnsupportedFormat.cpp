#include "step1/DialogUnsupportedFormat.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

CDialogUnsupportedFormat::CDialogUnsupportedFormat(QWidget* parent)
    : QDialog(parent)
    , textUnsupportedFormats(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("DialogUnsupportedFormat"));
    setWindowTitle(tr("Unsupported Formats"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(448, 162);

    auto* label = new QLabel(tr("You are trying to add file formats that are not supported by Glimmerset, as a "
                                "result some files were not added to the list."),
                             this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setMargin(5);
    label->setLineWidth(1);
    label->setMinimumSize(429, 36);
    label->setTextFormat(Qt::PlainText);

    textUnsupportedFormats->setObjectName(QStringLiteral("textUnsupportedFormats"));
    textUnsupportedFormats->setReadOnly(true);
    textUnsupportedFormats->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(textUnsupportedFormats);
    layout->addWidget(buttonBox);
}

CDialogUnsupportedFormat::~CDialogUnsupportedFormat() = default;

void CDialogUnsupportedFormat::SetFiles(const QStringList& list)
{
    files = list;
}

int CDialogUnsupportedFormat::exec()
{
    ShowFiles();
    return QDialog::exec();
}

void CDialogUnsupportedFormat::ShowFiles()
{
    QString text;
    for (const QString& file : std::as_const(files))
        text += file + QLatin1Char('\n');
    textUnsupportedFormats->moveCursor(QTextCursor::End);
    textUnsupportedFormats->insertPlainText(text);
    textUnsupportedFormats->moveCursor(QTextCursor::Start);
}
