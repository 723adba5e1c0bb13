// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aide/aide.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <vector>

#include "rules/cp1252.h"
#include "ui/commun/texte_qt.h"

const std::string TITRE_AIDE = "Aide";

namespace {

constexpr int LARGEUR = 760, HAUTEUR = 620;

// Paths arrive in UTF-8 and are escaped, so a '<' or '&' in a folder name cannot break the HTML.
QString Chemin(const std::string& chemin) { return CheminVersQString(chemin).toHtmlEscaped(); }

// The fixed parts, in Windows-1252; the commands and the paths go between them.
const std::string JOUER =
    "<h2>Comment jouer</h2>"
    "<p>Trivelle tire un mot (ou une courte expression) au hasard dans une liste. Les tirets "
    "au milieu de la fenêtre sont ses lettres : les espaces, les apostrophes et les traits "
    "d'union sont montrés dès le début.</p>"
    "<p>Cliquez une lettre de l'alphabet, ou tapez-la au clavier. Si le mot la contient, elle "
    "apparaît partout où elle se trouve ; sinon, elle rejoint les lettres incorrectes et vous "
    "perdez un essai. Les lettres accentuées se trouvent par leur lettre de base : E découvre "
    "é, è, ê et ë.</p>"
    "<p>La partie est gagnée quand le mot est complet, perdue quand il n'y a plus d'essais ou "
    "plus de lettres. La définition du mot s'affiche alors, une ligne s'ajoute à l'historique, "
    "à droite, et vous pouvez continuer, chercher la définition du mot sur le Web ou quitter.</p>"
    "<p><b>longueur des mots</b> garde les mots d'au moins 5, 7 ou 9 caractères ; "
    "<b>nombre de tentatives</b> règle les essais. <b>Sélectionner une liste de mots</b> ouvre "
    "une autre liste : un fichier texte, un mot par ligne, suivi si l'on veut de « ; » et de sa "
    "définition. Un double clic sur le fond de la fenêtre change sa couleur ; un double clic "
    "sur une ligne de l'historique cherche son mot sur le Web.</p>"
    "<h2>Clavier</h2>"
    "<table cellpadding=\"3\">"
    "<tr><td><b>A à Z</b></td><td>jouer la lettre</td></tr>"
    "<tr><td><b>Flèches, puis Espace ou Entrée</b></td><td>choisir une lettre de l'alphabet et la jouer</td></tr>"
    "<tr><td><b>Tab</b></td><td>passer d'une commande à l'autre</td></tr>"_w;
// After the commands' keys: the keys that belong to no command.
const std::string FIN_CLAVIER = "<tr><td><b>Échap</b></td><td>quitter l'historique ; fermer cette fenêtre</td></tr>"
                                "</table>"_w;
const std::string TITRE_COMMANDES = "<h2>Les commandes</h2>";
const std::string TITRE_FICHIERS = "<h2>Vos fichiers sur cet ordinateur</h2>";

// Command texts are Windows-1252; converted, then escaped like the paths.
QString Html(const std::string& texte) { return VersQString(texte).toHtmlEscaped(); }

// The keyboard table's rows of the commands with a key, then a paragraph for each command
// that says what it does.
QString Commandes(const std::vector<CommandeAide>& commandes)
{
    // Both strings are filled in one pass, then joined: the key rows first, the explanations after
    // the table.
    QString touches, explications;
    for (const CommandeAide& c : commandes) {
        // A command without a shortcut gets no row, and one without an explanation gets no
        // paragraph: {"Ctrl+N", "Nouvelle partie", ""} gives only a row.
        if (!c.touches.empty())
            touches += QStringLiteral("<tr><td><b>") + Html(c.touches) + QStringLiteral("</b></td><td>") +
                       Html(c.commande) + QStringLiteral("</td></tr>");
        if (c.explication.empty()) continue;
        explications += QStringLiteral("<dt><b>") + Html(c.commande) + QStringLiteral("</b>");
        if (!c.touches.empty()) explications += QStringLiteral(" (") + Html(c.touches) + QLatin1Char(')');
        explications += QStringLiteral("</dt><dd>") + Html(c.explication) + QStringLiteral("</dd>");
    }
    // JOUER opens the keyboard table and FIN_CLAVIER closes it, so the command rows fall between
    // the fixed keys and Échap.
    QString html = touches + VersQString(FIN_CLAVIER);
    // The commands' heading appears only when at least one command has an explanation, so no empty
    // section is shown.
    if (!explications.isEmpty())
        html += VersQString(TITRE_COMMANDES) + QStringLiteral("<dl>") + explications + QStringLiteral("</dl>");
    // Ends on the files' heading, which TexteAide follows with the list of paths.
    return html + VersQString(TITRE_FICHIERS);
}

}   // namespace

QString TexteAide(const InfosAide& infos)
{
    // The label is fixed text and goes in unescaped, while the path is escaped and set in <tt> on
    // a line of its own.
    const auto ligne = [](const std::string& quoi, const std::string& chemin) {
        return QStringLiteral("<li>") + VersQString(quoi) + QStringLiteral(" : <br><tt>") + Chemin(chemin) +
               QStringLiteral("</tt></li>");
    };
    // The order is the reading order: how to play, keys, commands, then the four files and what
    // erasing them does.
    return VersQString(JOUER) + Commandes(infos.commandes) + QStringLiteral("<ul>") +
           ligne("Vos réglages (liste, options, couleur)"_w, infos.fichier_parametres) +
           ligne("L'historique des parties"_w, infos.fichier_historique) +
           ligne("La liste de mots en cours"_w, infos.liste) +
           ligne("Le programme et sa liste fournie (dossier dictionnaires)"_w, infos.dossier_programme) +
           QStringLiteral("</ul><p>") +
           VersQString("Effacer le fichier des réglages remet la liste et les options d'origine au "
                       "prochain lancement ; effacer l'historique le vide."_w) +
           QStringLiteral("</p>");
}

FenetreAide::FenetreAide(QWidget* parent, const InfosAide& infos)
    : FenetreSecondaire(parent, VersQString(TITRE_AIDE), QStringLiteral("aide"), QSize(LARGEUR, HAUTEUR))
{
    Texte = new QTextBrowser(this);
    Texte->setObjectName(QStringLiteral("texte"));
    Texte->setAccessibleName(VersQString("Aide de Trivelle"));
    // Clicking a link does not make the browser replace its own content.
    Texte->setOpenLinks(false);
    Texte->setTabChangesFocus(true);
    Colonne()->addWidget(Texte, 1);
    // From the text, Tab goes on to the close button.
    QWidget::setTabOrder(Texte, BoutonFermer);
    // Built once here; Definir later replaces the whole text with new paths.
    Definir(infos);
}

void FenetreAide::Definir(const InfosAide& infos) { Texte->setHtml(TexteAide(infos)); }

// The keyboard starts on the text, so it is read from the top.
QWidget* FenetreAide::PremierArret() { return Texte; }
