/*
 * Turns Qt's list of the system's interface languages into plain strings and lets ChooseCatalogue
 * pick the catalogue from them.
 */
#include "desktop/UserLanguage.h"

#include <QLocale>
#include <string>
#include <vector>

#include "form/ChooseLanguage.h"

namespace stern {

const Catalogue& UserCatalogue() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    return ChooseCatalogue(languages);
}

}  // namespace stern
