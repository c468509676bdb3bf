#include "app/Language.h"

#include "model/Utils.h"
#include "platform/DataFolder.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace Language {

namespace {

struct SLanguage
{
    int Id;
    const char* Code;
};

constexpr SLanguage Languages[] = {
    {1033, "En"}, {1031, "De"}, {1036, "Fr"}, {1034, "Es"}, {1040, "It"}, {1041, "Ja"},
};

}

QString CodeForId(int languageId)
{
    for (const SLanguage& language : Languages)
        if (language.Id == languageId)
            return QString::fromLatin1(language.Code);
    return QStringLiteral("En");
}

int IdForCode(const QString& code)
{
    for (const SLanguage& language : Languages)
        if (code == QLatin1String(language.Code))
            return language.Id;
    return 1033;
}

QStringList TranslationFolders()
{
    // An empty folder is the current one, as QTranslator::load takes it.
    return {QString(), Platform::DataFile(QStringLiteral("translations"))};
}

bool LoadTranslation(QTranslator& translator, const QString& code)
{
    const QString name = QStringLiteral("Ln_") + code;
    for (const QString& folder : TranslationFolders()) {
        if (translator.load(name, folder)) {
            LogDebug(QStringLiteral("MainWindow::LoadLocalizedResource"),
                     QStringLiteral("Loaded ") + translator.filePath());
            return true;
        }
    }
    return false;
}

bool LoadQtTranslation(QTranslator& translator, const QString& code)
{
    if (code == QLatin1String("En"))
        return false;
    return translator.load(QStringLiteral("qtbase_") + code.toLower(),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}
