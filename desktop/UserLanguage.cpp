#include "desktop/UserLanguage.h"

#include <string>
#include <vector>

#include <QLocale>

#include "form/ChooseLanguage.h"

namespace stern {

const Catalogue& UserCatalogue() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages()) languages.push_back(language.toStdString());
    return ChooseCatalogue(languages);
}

}  // namespace stern
