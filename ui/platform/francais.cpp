#include "platform/francais.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <string>

namespace {

// Qt's French translation names some contexts as earlier versions of Qt did: the file dialog's
// "Folder" and "Drive" are found under the dialog's own.
class TraductionDeQt : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* contexte, const char* texte, const char* precision,
                      int n) const override {
        QString traduit = QTranslator::translate(contexte, texte, precision, n);
        if (traduit.isEmpty() && qstrcmp(contexte, "QAbstractFileIconProvider") == 0)
            traduit = QTranslator::translate("QFileDialog", texte, precision, n);
        return traduit;
    }
};

} // namespace

void CreerEnFrancais(const std::function<void()>& creer) {
    const char* utilisateur = std::setlocale(LC_ALL, "");
    const std::string avant = utilisateur ? utilisateur : "C";
    if (!qgetenv("LC_ALL").startsWith("fr"))
        qputenv("LC_ALL", "fr_FR.UTF-8"); // read by Qt alone once the C library's is set back
    creer();
    std::setlocale(LC_ALL, avant.c_str());
}

void TraduireQt(QCoreApplication& app) {
    auto* traduction = new TraductionDeQt(&app);
    if (traduction->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
    else
        delete traduction;
}
