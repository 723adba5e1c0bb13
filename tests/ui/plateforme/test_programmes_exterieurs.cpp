// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web lookup and the list editor, seen through the scripted platform: what would be
// asked and opened.
#include <QDir>
#include <QTest>
#include <QTextBlock>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "tests/ui/impression_qt.h"

#include "rules/cp1252.h"
#include "tests/ui/plateforme_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/commun/texte_qt.h"

namespace {

// The window is built on the fixture's scripted plateforme. Tests queue its answers in
// confirmations and demarrages, then read what was asked in adresses, programmes, echecs and the
// confirmation texts.
class Programmes : public PlateformeFixture {
protected:
    // plateforme is a member of the base class, so it is constructed before fenetre takes it.
    FenetreJeu fenetre{plateforme, SessionFichiers("/nulle-part/trivelle", SystemeFichiers::Systeme())};

    // Puts the history pane's cursor at the start of block ligne, counted from 0;
    // RechercherMotDeLaLigne reads the line under this cursor.
    void PlacerCurseur(int ligne)
    {
        QTextCursor curseur(HistoriqueDesParties(fenetre)->document()->findBlockByNumber(ligne));
        HistoriqueDesParties(fenetre)->setTextCursor(curseur);
    }
};

// The query of an address, decoded the way a web server reads it.
QString RequeteDecodee(const QUrl& adresse)
{
    // The fully encoded form is taken, so nothing is decoded before the test decodes it.
    const QString brute = adresse.query(QUrl::FullyEncoded);
    if (!brute.startsWith(QStringLiteral("q="))) return QStringLiteral("<no q>");
    // A fully encoded query holds only ASCII, so toLatin1 keeps every byte.
    QByteArray valeur = brute.mid(2).toLatin1();
    // '+' becomes a space before percent-decoding, as form decoding does. A literal plus must
    // therefore arrive as %2B, and "a+b" would read as "a b".
    valeur.replace('+', ' ');
    // For example "d%C3%A9finition%20chat" decodes to "définition chat".
    return QString::fromUtf8(QByteArray::fromPercentEncoding(valeur));
}

// For each word exactly one address is asked for. It must have the https scheme, the search host
// and the /search path, with no fragment, user info or port. Its one q item must decode to
// "définition " followed by the word.
TEST_F(Programmes, AdresseDeRechercheSure)
{
    // Whatever the word holds, it arrives whole as the one query and changes nothing else.
    const std::string mots[] = {"chat",
                                "pomme de terre",
                                "été",
                                "a&b=c#d+e",
                                "x/../y?z=1&q=2",
                                "100% sûr",
                                "l'œuf",
                                "",
                                "<b>x</b>",
                                "\"guillemets\" ;,"};
    for (const std::string& mot : mots) {
        SCOPED_TRACE(mot);
        plateforme.adresses.clear();
        ModifierEtat(fenetre, [&](EtatPartie& e) { e.mot_web = mot; });
        fenetre.RechercherSurLeWeb(nullptr);   // any sender but the history pane (no alphabet is built here)
        EXPECT_EQ(plateforme.adresses.size(), 1u) << mot;
        if (plateforme.adresses.size() != 1u) continue;
        const QUrl a = plateforme.adresses[0];
        EXPECT_TRUE(a.isValid());
        EXPECT_EQ(a.scheme(), QStringLiteral("https"));
        EXPECT_EQ(a.host(), QStringLiteral("www.google.com"));
        EXPECT_EQ(a.path(), QStringLiteral("/search"));
        EXPECT_FALSE(a.hasFragment()) << mot;
        EXPECT_TRUE(a.userInfo().isEmpty());
        EXPECT_EQ(a.port(), -1);
        const QString requete = a.query(QUrl::FullyEncoded);
        // After "q=", none of & = + # may appear raw. Each would split the query, start a fragment
        // or read as a space.
        EXPECT_FALSE(requete.mid(2).contains(QLatin1Char('&')) || requete.mid(2).contains(QLatin1Char('=')) ||
                     requete.mid(2).contains(QLatin1Char('+')) || requete.mid(2).contains(QLatin1Char('#')))
            << qPrintable(requete);
        EXPECT_EQ(RequeteDecodee(a), QStringLiteral("définition ") + VersQString(mot)) << mot;
        // There is exactly one query item, so a word such as "x/../y?z=1&q=2" adds no second q.
        EXPECT_EQ(QUrlQuery(a).queryItems(QUrl::FullyDecoded).size(), 1);
        // And it survives the round trip through its text form.
        EXPECT_EQ(QUrl(a.toString(QUrl::FullyEncoded), QUrl::StrictMode), a);
    }
    EXPECT_TRUE(plateforme.textes("confirmation").empty()) << "no question unless the sender is the history pane";
}

// demarrages queues what the next start returns. When it is false, the window must report one
// failure carrying the message and the address to copy.
TEST_F(Programmes, NavigateurAbsentSignaleAvecLAdresseACopier)
{
    struct {
        bool demarre;
        bool signale;
    } const cas[] = {{true, false}, {false, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.demarre ? "the browser starts" : "no browser starts");
        plateforme.echecs.clear();
        plateforme.adresses.clear();
        plateforme.demarrages = {c.demarre};
        ModifierEtat(fenetre, [&](EtatPartie& e) { e.mot_web = "pomme de terre"; });
        fenetre.RechercherSurLeWeb(nullptr);   // any sender but the history pane (no alphabet is built here)
        EXPECT_EQ(plateforme.adresses.size(), 1u);
        if (plateforme.adresses.size() != 1u) continue;
        if (!c.signale) {
            EXPECT_TRUE(plateforme.echecs.empty());
            continue;
        }
        EXPECT_EQ(plateforme.echecs.size(), 1u);
        if (plateforme.echecs.size() != 1u) continue;
        EXPECT_EQ(
            plateforme.echecs[0].first,
            QStringLiteral("Aucun navigateur web n'a pu être ouvert.\nCopiez cette adresse dans votre navigateur :"));
        // The address as a browser takes it when pasted: the same one that was asked for.
        EXPECT_EQ(QUrl(plateforme.echecs[0].second, QUrl::StrictMode), plateforme.adresses[0]);
        // Decoding the reported text gives back the searched words.
        EXPECT_EQ(RequeteDecodee(QUrl(plateforme.echecs[0].second)), QStringLiteral("définition pomme de terre"));
    }
}

TEST_F(Programmes, EditeurAbsentSignaleAvecLeCheminDeLaListe)
{
    // The folder is given with a doubled slash; the reported path must come out with it collapsed
    // and with the system's separators.
    fenetre.DefinirListe("/tmp/jeu//dictionnaires", "mini liste 1461 mots.txt");   // as the program folder composes it
    plateforme.demarrages = {false};
    fenetre.AfficherListeDansEditeur(BoutonAfficherListe(fenetre));
    ASSERT_EQ(plateforme.echecs.size(), 1u);
    EXPECT_EQ(plateforme.echecs[0].first,
              QStringLiteral("La liste « mini liste 1461 mots.txt » n'a pu être ouverte dans aucun "
                             "éditeur de texte.\nElle se trouve ici :"));
    // As the player would type it on this system.
    EXPECT_EQ(plateforme.echecs[0].second,
              QDir::toNativeSeparators(QStringLiteral("/tmp/jeu/dictionnaires/mini liste 1461 mots.txt")));

    plateforme.echecs.clear();
    fenetre.AfficherListeDansEditeur(BoutonAfficherListe(fenetre));   // started this time
    EXPECT_TRUE(plateforme.echecs.empty());
}

// From the history pane a question comes first. Oui and Fermee both open the address, while Non
// opens nothing.
TEST_F(Programmes, ConfirmationDepuisLHistorique)
{
    struct {
        ReponseConfirmation reponse;
        bool ouvre;
    } const cas[] = {
        {ReponseConfirmation::Oui, true}, {ReponseConfirmation::Non, false}, {ReponseConfirmation::Fermee, true}};
    for (const auto& c : cas) {
        // The enum prints as its index; the label after it gives the order of the values.
        SCOPED_TRACE(testing::Message() << "answer " << static_cast<int>(c.reponse) << " (Oui, Non, Fermee)");
        plateforme.appels.clear();
        plateforme.adresses.clear();
        plateforme.confirmations = {c.reponse};
        ModifierEtat(fenetre, [&](EtatPartie& e) { e.mot_web = "été"_w; });
        fenetre.RechercherSurLeWeb(HistoriqueDesParties(fenetre));
        EXPECT_EQ(plateforme.textes("confirmation"),
                  std::vector<QString>{QStringLiteral("  recherche web : définition de <été>")});
        EXPECT_EQ(plateforme.adresses.size(), c.ouvre ? 1u : 0u);
    }
}

// Each row gives the history text, the cursor line, whether a question is expected and the mot_web
// expected afterwards. Rows that ask nothing leave "avant". For example "<  espacé > reste" yields
// "espacé", and an empty line inside the text asks with an empty word.
TEST_F(Programmes, DoubleClicDansLHistorique)
{
    struct {
        std::string texte;
        int ligne;
        bool demande;
        std::string mot;
    } const cas[] = {
        {"<chat>=4      (5 vies)\r\n<pomme de terre>=7\r\n", 0, true, "chat"},
        {"<chat>=4\r\n<pomme de terre>=7\r\n", 1, true, "pomme de terre"},
        {"<chat>=4\r\n<pomme de terre>=7\r\n", 2, false, "avant"},   // the empty line after the last
        {"<chat>=4\r\n\r\n<chien>=5", 1, true, ""},                  // an empty line inside
        {"x  mot sans chevron  ", 0, true, "mot sans chevron"},
        {"<  espacé > reste"_w, 0, true, "espacé"_w},
        {"<a&b#c>=5", 0, true, "a&b#c"},
        {"", 0, false, "avant"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        plateforme.appels.clear();
        plateforme.adresses.clear();
        // Only a row that asks gets its answer: the others must not ask at all.
        plateforme.confirmations.clear();
        if (c.demande) plateforme.confirmations = {ReponseConfirmation::Oui};
        ModifierEtat(fenetre, [&](EtatPartie& e) { e.mot_web = "avant"; });
        HistoriqueDesParties(fenetre)->DefinirTexte(c.texte);
        PlacerCurseur(c.ligne);
        // Called directly, in place of the double click that the next test makes with the mouse.
        fenetre.RechercherMotDeLaLigne(HistoriqueDesParties(fenetre));
        EXPECT_EQ(fenetre.Etat().mot_web, c.mot) << c.texte;
        const auto questions = plateforme.textes("confirmation");
        if (c.demande) {
            EXPECT_EQ(questions, std::vector<QString>{VersQString("  recherche web : définition de <"_w + c.mot + ">")})
                << c.texte;
            EXPECT_EQ(plateforme.adresses.size(), 1u);
            if (plateforme.adresses.size() != 1u) continue;
            EXPECT_EQ(RequeteDecodee(plateforme.adresses[0]), VersQString("définition "_w + c.mot));
        } else {
            EXPECT_TRUE(questions.empty()) << c.texte;
            EXPECT_TRUE(plateforme.adresses.empty());
        }
    }
}

TEST_F(Programmes, DoubleClicDeLaSourisSurUneLigne)
{
    // The pane's own double click: the word under the pointer is selected, and its line looked up.
    HistoriqueDesParties(fenetre)->DefinirTexte("<chat>=4\r\n<souris>=7\r\n");
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    plateforme.confirmations = {ReponseConfirmation::Non};
    const QTextBlock bloc = HistoriqueDesParties(fenetre)->document()->findBlockByNumber(1);
    QTextCursor curseur(bloc);
    // Position 3 of "<souris>=7" falls inside the word, so the double click lands on it.
    curseur.setPosition(bloc.position() + 3);
    QTest::mouseDClick(HistoriqueDesParties(fenetre)->viewport(),
                       Qt::LeftButton,
                       Qt::NoModifier,
                       HistoriqueDesParties(fenetre)->cursorRect(curseur).center());
    EXPECT_EQ(plateforme.textes("confirmation"),
              std::vector<QString>{QStringLiteral("  recherche web : définition de <souris>")});
    EXPECT_TRUE(plateforme.adresses.empty()) << "answered Non";
    // The word is kept even though the answer was Non and nothing was opened.
    EXPECT_EQ(fenetre.Etat().mot_web, "souris");
}

// On Windows a program is started with the path as its one argument. Elsewhere the path is opened
// as a local file address and no program is started.
TEST_F(Programmes, ListeDansLEditeur)
{
    // The path reaches the program as one argument, spaces, quotes and all.
    const std::string chemins[] = {"/tmp/dictionnaires/mini liste 1461 mots.txt",
                                   "/tmp/a#b?c&d.txt",
                                   "/tmp/\"cité\" liste.txt",
                                   "/tmp/x; rm -rf y.txt"};
    for (const std::string& chemin : chemins) {
        SCOPED_TRACE(chemin);
        plateforme.adresses.clear();
        plateforme.programmes.clear();
        // The path is split at its last slash: "/tmp/a#b?c&d.txt" gives the folder "/tmp" and the
        // name "a#b?c&d.txt".
        const auto separateur = chemin.rfind('/');
        fenetre.DefinirListe(chemin.substr(0, separateur), chemin.substr(separateur + 1));
        // The folder and the name as the program joins them, with the system's separator.
        const QString attendu =
            CheminVersQString(chemin.substr(0, separateur) + SEPARATEUR + chemin.substr(separateur + 1));
        fenetre.AfficherListeDansEditeur(BoutonAfficherListe(fenetre));
#ifdef _WIN32
        EXPECT_EQ(plateforme.programmes.size(), 1u);
        if (plateforme.programmes.size() != 1u) continue;
        EXPECT_EQ(plateforme.programmes[0].second, QStringList{attendu});
#else
        EXPECT_TRUE(plateforme.programmes.empty());
        EXPECT_EQ(plateforme.adresses.size(), 1u) << chemin;
        if (plateforme.adresses.size() != 1u) continue;
        EXPECT_TRUE(plateforme.adresses[0].isLocalFile());
        // toLocalFile must return the exact path, so '#', '?' and '&' stayed part of the path and
        // were not read as a query or a fragment.
        EXPECT_EQ(plateforme.adresses[0].toLocalFile(), attendu);
#endif
    }
}

}   // namespace
