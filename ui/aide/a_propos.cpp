// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aide/a_propos.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string_view>

#include "data/fichiers.h"
#include "rules/cp1252.h"
#include "ui/commun/texte_qt.h"

const std::string TITRE_A_PROPOS = "À propos de Trivelle"_w;
const std::string PHRASE_LICENCE =
    "Trivelle est un logiciel libre : vous pouvez l'utiliser, le copier, le partager et le "
    "modifier selon les termes de la Licence publique générale GNU, version 3 ou toute version "
    "ultérieure (GPL-3.0-or-later), à condition d'en transmettre aussi le code source."_w;

namespace {

const std::string CREDITS = "Trivelle, jeu de mots en français pour un joueur. Programme et liste de mots "
                            "« mini liste 1461 mots » : les développeurs de Trivelle, 2026. Fenêtres dessinées "
                            "avec Qt 6 (The Qt Company et les contributeurs de Qt)."_w;

constexpr int LARGEUR = 720, HAUTEUR = 600;
constexpr int PIXELS_TITRE = 20;

// Splits on every ';' with no escaping and always returns at least one field: "a.txt;Qt 6;LGPL"
// gives three fields, "" gives one empty field, and "a;b;c;" gives four, the last one empty.
std::vector<std::string> Champs(const std::string& ligne)
{
    std::vector<std::string> champs(1);
    for (char c : ligne) {
        if (c == ';') champs.emplace_back();
        else champs.back() += c;
    }
    return champs;
}

// Turns the index's UTF-8 into the Windows-1252 that names and licences are kept in, by way of a
// QString.
std::string Utf8VersCp1252(const std::string& utf8)
{
    return DepuisQString(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}   // namespace

std::vector<AvisTiers> LireAvisTiers(SystemeFichiers& fichiers, const std::string& dossier)
{
    std::vector<AvisTiers> avis;
    std::string racine = dossier;
    // Adds a separator only when the folder does not already end with one of SEPARATEURS; an empty
    // folder becomes the separator alone.
    if (racine.empty() || std::string_view(SEPARATEURS).find(racine.back()) == std::string_view::npos)
        racine += SEPARATEUR;
    std::string index;
    // A missing index and an index whose reading throws both give an empty list, so no error
    // reaches the caller.
    try {
        if (!fichiers.Existe(racine + "composants.txt")) return avis;
        index = fichiers.Lire(racine + "composants.txt");
    } catch (const ErreurFichier&) {
        return avis;
    }
    // A UTF-8 byte order mark at the very start is dropped, so the first file name does not begin
    // with it.
    if (index.rfind("\xEF\xBB\xBF", 0) == 0) index.erase(0, 3);
    std::size_t debut = 0;
    // Cuts the index at each '\n'; the last line needs no newline, and a final newline adds no
    // empty line because debut then equals the size.
    while (debut < index.size()) {
        std::size_t fin = index.find('\n', debut);
        if (fin == std::string::npos) fin = index.size();
        std::string ligne = index.substr(debut, fin - debut);
        debut = fin + 1;
        // Dropping a trailing '\r' lets CRLF and LF indexes read alike.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        const std::vector<std::string> champs = Champs(ligne);
        // A file's name alone, never a path: the index names files of its own folder.
        if (champs.size() != 3 || champs[0].empty() || champs[0].find_first_of("/\\") != std::string::npos) continue;
        AvisTiers a{Utf8VersCp1252(champs[1]), Utf8VersCp1252(champs[2]), {}};
        // An unreadable notice file keeps its row with an empty text, so the list still shows its
        // name and licence.
        try {
            a.texte = fichiers.Lire(racine + champs[0]);
        } catch (const ErreurFichier&) {}
        avis.push_back(std::move(a));
    }
    return avis;
}

// A fixed notice, built without reading any file.
AvisTiers AvisQtDuSysteme()
{
    return {"Qt 6",
            "LGPL-3.0-only ou GPL-2.0-or-later",
            "Trivelle utilise les bibliothèques Qt 6 installées sur ce système, sous la licence "
            "publique générale limitée GNU (LGPL), version 3, ou la licence publique générale GNU, "
            "version 2 ou ultérieure. Leurs avis de droits d'auteur et leurs licences sont dans la "
            "documentation du système (sous Debian : /usr/share/doc/libqt6core6/copyright)."};
}

// infos arrives by value and is moved into infos_, which the list rows, LireLicence and
// MontrerAvis read later.
FenetreAPropos::FenetreAPropos(QWidget* parent, InfosAPropos infos)
    : FenetreSecondaire(parent, VersQString(TITRE_A_PROPOS), QStringLiteral("a_propos"), QSize(LARGEUR, HAUTEUR)),
      infos_(std::move(infos))
{
    // Plain text, so a version or name is never taken as markup; wrapped, and selectable with the
    // mouse only.
    const auto etiquette = [this](const std::string& texte, const char* nom) {
        auto* l = new QLabel(VersQString(texte), this);
        l->setObjectName(QLatin1String(nom));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    Titre = etiquette("Trivelle " + infos_.version, "titre");
    Licence = etiquette(PHRASE_LICENCE, "licence");
    BoutonLicence = new QPushButton(VersQString("&Lire la licence"), this);
    BoutonLicence->setObjectName(QStringLiteral("lire_licence"));
    BoutonLicence->setAccessibleDescription(VersQString("Affiche le texte complet de la licence GPL version 3"));
    BoutonLicence->setAutoDefault(false);
    connect(BoutonLicence, &QPushButton::clicked, this, [this] { LireLicence(); });
    Credits = etiquette(CREDITS, "credits");

    auto* titre_composants = etiquette("Logiciels tiers &utilisés par Trivelle :"_w, "titre_composants");
    // Unlike the other labels, this one lets its '&' mark a shortcut; with the buddy set below,
    // Alt+U moves the keyboard to the list.
    titre_composants->setTextFormat(Qt::AutoText);
    Composants = new QListWidget(this);
    Composants->setObjectName(QStringLiteral("composants"));
    Composants->setAccessibleName(VersQString("Logiciels tiers utilisés par Trivelle"_w));
    titre_composants->setBuddy(Composants);
    // Rows follow the order of infos_.avis, so a row number is also the index MontrerAvis reads.
    for (const AvisTiers& a : infos_.avis) Composants->addItem(VersQString(a.nom + " — "_w + a.licence));
    // currentRowChanged can give -1 when there is no current row, which MontrerAvis ignores.
    connect(Composants, &QListWidget::currentRowChanged, this, [this](int ligne) { MontrerAvis(ligne); });

    Texte = new QPlainTextEdit(this);
    Texte->setObjectName(QStringLiteral("texte"));
    Texte->setReadOnly(true);
    Texte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Texte->setTabChangesFocus(true);
    Texte->setAccessibleName(VersQString("Texte de la licence"));

    Colonne()->addWidget(Titre);
    Colonne()->addWidget(Licence);
    Colonne()->addWidget(BoutonLicence, 0, Qt::AlignLeft);
    Colonne()->addWidget(Credits);
    Colonne()->addWidget(titre_composants);
    Colonne()->addWidget(Composants);
    // The text pane alone stretches, so it takes any height left over.
    Colonne()->addWidget(Texte, 1);

    // Chains the tab order: licence button, list, text pane, then the close button.
    QWidget* ordre[] = {BoutonLicence, Composants, Texte, BoutonFermer};
    for (std::size_t i = 1; i < std::size(ordre); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}

void FenetreAPropos::LireLicence()
{
    // Restores the name, since MontrerAvis renames the pane after the notice it shows.
    Texte->setAccessibleName(VersQString("Texte de la licence"));
    Texte->setPlainText(QString::fromUtf8(infos_.licence.data(), static_cast<qsizetype>(infos_.licence.size())));
    Texte->moveCursor(QTextCursor::Start);
    // The keyboard goes to the text, unlike MontrerAvis, which leaves it on the list so the arrows
    // keep moving through the notices.
    Texte->setFocus(Qt::OtherFocusReason);
}

void FenetreAPropos::MontrerAvis(int ligne)
{
    // -1 or a row past the end leaves the pane as it was.
    if (ligne < 0 || ligne >= static_cast<int>(infos_.avis.size())) return;
    const AvisTiers& a = infos_.avis[static_cast<std::size_t>(ligne)];
    Texte->setAccessibleName(VersQString("Avis de " + a.nom));
    Texte->setPlainText(QString::fromUtf8(a.texte.data(), static_cast<qsizetype>(a.texte.size())));
    Texte->moveCursor(QTextCursor::Start);
}

// The base class's step runs first; the title is then set bold and navy at PIXELS_TITRE scaled by
// echelle.
void FenetreAPropos::AppliquerEchelle(const Echelle& echelle)
{
    FenetreSecondaire::AppliquerEchelle(echelle);
    QFont titre = font();
    titre.setPixelSize(echelle.PixelsPolice(PIXELS_TITRE));
    titre.setBold(true);
    Titre->setFont(titre);
    QPalette p = Titre->palette();
    p.setColor(QPalette::WindowText, CouleurQt(clNavy));
    Titre->setPalette(p);
    // Minimum heights are counted in lines of the window's font: with a 16-pixel line spacing, the
    // list gets 80 px and the text 128 px.
    const int lignes = QFontMetrics(font()).lineSpacing();
    Composants->setMinimumHeight(lignes * 5);
    Texte->setMinimumHeight(lignes * 8);
}

// The keyboard starts on the licence button.
QWidget* FenetreAPropos::PremierArret() { return BoutonLicence; }
