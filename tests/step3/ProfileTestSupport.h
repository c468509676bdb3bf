#pragma once
// Profile files for the profile chooser tests, and a hand for the modal boxes the dialogs open.
#include "model/FiltersEnum.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/Scripts.h"
#include "model/UserProfile.h"
#include "support/MadePhotos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace ProfileTest {

// A profile as the program saves it (Save Profile As): Name, Description, "User-Defined".
inline bool SaveUserProfile(const QString& path, const QString& name, const QString& description)
{
    QDir().mkpath(QFileInfo(path).path());
    CScripts scripts(path);
    scripts.ProfileName = name;
    scripts.ProfileDescription = description;
    return scripts.Save(CScripts::TypeProfile);
}

// A profile as the program ships them: texts by number, a category and an icon.
inline QByteArray ShippedProfile(const QString& category, int nameId, int descriptionId, int icon)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<Profile Version=\"1\">\n"
                          "\t<Properties Class=\"Profile\">\n"
                          "\t\t<Property Name=\"NameId\">%2</Property>\n"
                          "\t\t<Property Name=\"DescriptionId\">%3</Property>\n"
                          "\t\t<Property Name=\"Category\">%1</Property>\n"
                          "\t\t<Property Name=\"Icon\">%4</Property>\n"
                          "\t</Properties>\n"
                          "</Profile>\n")
        .arg(category)
        .arg(nameId)
        .arg(descriptionId)
        .arg(icon)
        .toUtf8();
}

// The file, with its folder made first.
inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    return TestSupport::writeFile(path, bytes);
}

inline QByteArray ReadFile(const QString& path)
{
    return TestSupport::readFile(path);
}

// Runs `answer` on the next modal window that opens (a message box or a dialog), from the
// event loop that window runs. `seen` reports whether one opened.
inline void WhenModalOpens(QObject* context, std::function<void(QWidget*)> answer, bool* seen = nullptr)
{
    if (seen)
        *seen = false;
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, context, [timer, answer, seen, ticks] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            // No window within 10 s: give up, so a later test is not answered by mistake.
            if (++*ticks > 1000) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (seen)
            *seen = true;
        answer(modal);
    });
    timer->start();
}

// Presses a message box's button and tells its text.
inline void AnswerBox(QObject* context, QMessageBox::StandardButton button, QString* text = nullptr)
{
    WhenModalOpens(context, [button, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

inline void SetUpModel()
{
    CFormatsEnum::GetInstance()->GenerateList();
    CFiltersEnum::GetInstance()->GenerateList();
}

inline void TearDownModel()
{
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::GetInstance()->SetScriptRunning(true);
    CUserProfile::DeleteInstance();
    CFiltersEnum::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

}
