// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The definition as a hint or as the question, through the real window: the three choices
// of the option played from the keyboard, the draws of "dès le début", the option saved at
// once and applied from the next game, and the room the definition takes on screen.
#include <QFontInfo>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "data/liste_mots.h"
#include "rules/cp1252.h"
#include "rules/options.h"
#include "tests/ui/controles_fenetre.h"
#include "tests/ui/fenetre_fixture.h"
#include "ui/jeu/disposition.h"
#include "ui/commun/texte_qt.h"

namespace {

const std::string DEJA_AFFICHEE = "La définition est déjà affichée."_w;
const std::string SANS_DEFINITIONS = "Cette liste n'a pas de définitions : elles s'afficheront à la fin."_w;

class Definition : public FenetreFixture {
protected:
    // The default list made of `liste`, the tries option and the definition option's line
    // as stored, the window started and active.
    FenetreJeu& DemarrerAvec(const std::vector<std::string>& liste, const std::string& essais,
                             const std::string& ligne7)
    {
        EcrireListeDefaut(liste);
        EcrireParametres({DossierListesDefaut(), NOM_LISTE_PAR_DEFAUT, "0", essais, "11597567", "", ligne7});
        FenetreJeu& w = Demarrer();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    void CtrlI()
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &Fenetre(), Qt::Key_I, Qt::ControlModifier);
    }
    void Taper(const std::string& lettres)
    {
        for (char c : lettres) {
            QWidget* focus = QApplication::focusWidget();
            QTest::sendKeyEvent(QTest::Click,
                                focus ? focus : &Fenetre(),
                                static_cast<Qt::Key>(Qt::Key_A + (c - 'a')),
                                QString(QChar::fromLatin1(c)),
                                Qt::NoModifier);
        }
    }
    static QString NomAccessible(QWidget* w)
    {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }
};

TEST_F(Definition, LesTroisChoixJouesAuClavier)
{
    const struct {
        const char* nom;
        std::string ligne7;
        bool au_debut;        // shown as the game starts
        bool bouton;          // the "Indice" button shown
        std::string refus;    // what Ctrl+I says after one miss; empty: the hint is given
        std::string essais;   // tries left after the miss and Ctrl+I
        std::string bandeau;
    } cas[] = {
        {"an earlier version's file",
         "",
         false,
         false,
         MessageRefusIndice(ResultatIndice::NonPropose),
         "4",
         " Partie gagnée avec <chat> "_w},
        {"à la fin",
         "0",
         false,
         false,
         MessageRefusIndice(ResultatIndice::NonPropose),
         "4",
         " Partie gagnée avec <chat> "_w},
        {"indice", "1", false, true, "", "3", " Partie gagnée avec <chat> (avec indice)"_w},
        {"dès le début", "2", true, false, DEJA_AFFICHEE, "4", " Partie gagnée avec <chat> "_w},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        plateforme.appels.clear();
        FenetreJeu& w = DemarrerAvec({"chat;petit félin"_w, "chat;petit félin"_w}, "0", c.ligne7);
        EXPECT_EQ(TexteDefinition(w)->isVisible(), c.au_debut);
        EXPECT_EQ(BoutonIndice(w)->isVisible(), c.bouton);
        EXPECT_EQ(NomAccessible(TexteDefinition(w)), c.au_debut ? QStringLiteral("petit félin") : QString());

        Taper("z");
        CtrlI();
        EXPECT_EQ(Textes("information"),
                  c.refus.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refus});
        EXPECT_EQ(TexteDefinition(w)->isVisible(), c.au_debut || c.refus.empty());
        EXPECT_EQ(EssaisRestants(w)->Texte(), c.essais);
        EXPECT_EQ(QApplication::focusWidget(), Alphabet(w)) << "the keyboard stays on the alphabet";
        if (c.refus.empty()) {
            EXPECT_EQ(NomAccessible(TexteDefinition(w)), QStringLiteral("petit félin"));
            CtrlI();   // a second hint: nothing more to show, nothing paid
            EXPECT_EQ(Textes("information"), std::vector<std::string>{DEJA_AFFICHEE});
            EXPECT_EQ(EssaisRestants(w)->Texte(), c.essais);
        }

        std::string bandeau;
        plateforme.pendant_fin_de_partie = [&](const QString&) { bandeau = Bandeau(w)->Texte(); };
        Taper("chat");
        EXPECT_EQ(bandeau, c.bandeau);
        EXPECT_EQ(HistoriqueDesParties(w)->Ligne(HistoriqueDesParties(w)->NbLignes() - 1),
                  "<chat>=4" + std::string(8, ' ') + "\tgagn\xE9\t4 ok\t1 faux");
        plateforme.pendant_fin_de_partie = nullptr;
    }
}

TEST_F(Definition, UnIndiceEstRefuseQuandIlNePeutNiAiderNiEtrePaye)
{
    const struct {
        const char* nom;
        std::string entree, essais, rates;
        std::string refus;   // empty: given
        std::string apres;   // the tries text afterwards
    } cas[] = {
        {"on the last but one try", "chat;petit félin"_w, "0", "zyx", "", "1"},
        {"on the last try", "chat;petit félin"_w, "0", "zyxw", MessageRefusIndice(ResultatIndice::DernierEssai), "1"},
        {"no definition", "chat", "0", "", MessageRefusIndice(ResultatIndice::SansDefinition), "5"},
        {"unlimited tries: free", "chat;petit félin"_w, "4", "zyxwvu", "", "---"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        plateforme.appels.clear();
        FenetreJeu& w = DemarrerAvec({c.entree, c.entree}, c.essais, "1");
        Taper(c.rates);
        CtrlI();
        EXPECT_EQ(Textes("information"),
                  c.refus.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refus});
        EXPECT_EQ(TexteDefinition(w)->isVisible(), c.refus.empty());
        EXPECT_EQ(EssaisRestants(w)->Texte(), c.apres);
        EXPECT_EQ(w.Etat().nb_rates, static_cast<int32_t>(c.rates.size())) << "a hint is no wrong letter";
    }
}

TEST_F(Definition, DesLeDebutNeTireQueLesMotsDefinis)
{
    FenetreJeu& w = DemarrerAvec({"chien", "loup;", "chat;petit félin"_w}, "3", "2");
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(w.Etat().mot, "chat");
        EXPECT_TRUE(TexteDefinition(w)->isVisible());
        w.NouveauMot(&w);
    }
    EXPECT_TRUE(Textes("information").empty());
}

TEST_F(Definition, UneListeSansDefinitionsLeDitUneFoisEtSeJoueALaFin)
{
    FenetreJeu& w = DemarrerAvec({"chien", "loup;", "chat; "}, "3", "2");
    QTest::qWait(50);   // a start-up's message is said once the window shows
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.Etat().indice_definition, INDICE_DEFINITION_FIN);
        EXPECT_FALSE(TexteDefinition(w)->isVisible());
        w.NouveauMot(&w);
    }
    EXPECT_EQ(Textes("information"), std::vector<std::string>{SANS_DEFINITIONS});
    EXPECT_EQ(w.ModeDefinition(), INDICE_DEFINITION_DEBUT) << "the option stays as chosen";
}

TEST_F(Definition, UnChangementValeDesLaPartieSuivanteEtSEnregistreAussitot)
{
    FenetreJeu& w = DemarrerAvec({"chat;petit félin"_w, "chat;petit félin"_w}, "3", "0");
    const struct {
        int option;
        bool par_le_groupe;   // a click on the group, or the setter the menu uses
        bool montree_ensuite;
    } etapes[] = {{INDICE_DEFINITION_DEBUT, true, true},
                  {INDICE_DEFINITION_INDICE, false, false},
                  {INDICE_DEFINITION_FIN, true, false}};
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.option);
        const bool montree_avant = TexteDefinition(w)->isVisible();
        const int regle_avant = w.Etat().indice_definition;
        if (e.par_le_groupe) ChoisirOption(GroupeDefinition(w), e.option);
        else w.DefinirModeDefinition(e.option);
        EXPECT_EQ(w.ModeDefinition(), e.option);
        EXPECT_EQ(
            Lire(FichierParametres()),
            DixLignes(
                {DossierListesDefaut(), NOM_LISTE_PAR_DEFAUT, "0", "3", "11597567", "", std::to_string(e.option)}))
            << "saved at once";
        EXPECT_EQ(w.Etat().indice_definition, regle_avant) << "the game in progress keeps its rule";
        EXPECT_EQ(TexteDefinition(w)->isVisible(), montree_avant);
        w.NouveauMot(BoutonChangerMot(w));
        EXPECT_EQ(w.Etat().indice_definition, e.option);
        EXPECT_EQ(TexteDefinition(w)->isVisible(), e.montree_ensuite);
        EXPECT_EQ(BoutonIndice(w)->isVisible(), e.option == INDICE_DEFINITION_INDICE);
    }
}

// The hint's button and the option's group were added where they move none of the other
// controls: their design places overlap none.
TEST(DispositionDefinition, LesNouveauxControlesNeCouvrentRien)
{
    for (const char* nouveau : {"bouton_indice", "groupe_definition"}) {
        const QRect r = DescriptionDe(nouveau).geometrie;
        for (const DescriptionControle& d : Disposition())
            if (d.nom != nouveau && d.nom != "panneau_attente")   // the wait panel covers everything while it shows
                EXPECT_FALSE(r.intersects(d.geometrie)) << nouveau << " / " << d.nom;
    }
}

// ---- The room the definition takes ----------------------------------------------------------------

QScreen* Ecran(const char* nom)
{
    for (QScreen* e : QGuiApplication::screens())
        if (e->name().endsWith(QLatin1Char('-') + QLatin1String(nom))) return e;
    return nullptr;
}

// The longest definition of the list that comes with the game.
std::string DefinitionLaPlusLongue()
{
    ListeMots liste;
    EtatPartie etat;
    ChargerListe(
        liste, etat, TRIVELLE_SOURCE_DIR "/dictionnaires/mini liste 1461 mots.txt", 1, SystemeFichiers::Systeme());
    std::string plus_longue;
    for (const std::string& d : liste.definitions)
        if (d.size() > plus_longue.size()) plus_longue = d;
    return plus_longue;
}

TEST_F(Definition, LaDefinitionTientEntiereSansCouvrirLeJeu)
{
    // The sizes follow Liberation Sans' widths (Arial's metrics); another font wraps elsewhere.
    if (QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family() != QStringLiteral("Liberation Sans"))
        GTEST_SKIP() << "Liberation Sans is not installed here";
    const std::string longue = DefinitionLaPlusLongue();
    ASSERT_GE(longue.size(), 70u);
    std::string tres_longue = longue;                               // a list of ones own may hold far longer ones
    for (int i = 0; i < 4; ++i) tres_longue += " puis " + longue;   // a comma would end it
    const struct {
        const char* ecran;
        std::string definition;
        bool retournee;
    } cas[] = {
        {"1920x1080", longue, false},
        {"1024x600", longue, false},
        {"1024x600", tres_longue, true},
        {"1920x1080", tres_longue, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ecran << ", " << c.definition.size() << " characters");
        QScreen* ecran = Ecran(c.ecran);
        ASSERT_NE(ecran, nullptr) << "offscreen screens come from tests/ui/ecrans.json";
        EcrireListeDefaut({"athlétisme;"_w + c.definition});
        EcrireParametres({DossierListesDefaut(), NOM_LISTE_PAR_DEFAUT, "0", "3", "11597567", "", "2"});
        FenetreJeu& w = Demarrer([ecran](FenetreJeu& f) { f.setScreen(ecran); });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(100);

        Etiquette* d = TexteDefinition(w);
        ASSERT_TRUE(d->isVisible());
        EXPECT_EQ(d->Texte(), c.definition);
        EXPECT_EQ(d->Retourne(), c.retournee);
        EXPECT_GE(d->TaillePoints(), c.retournee ? POINTS_MINIMUM : POINTS_DEFINITION_LISIBLE);
        // Nothing cut: the label holds its whole text, and lies whole in the window.
        const QFontMetrics mesure(d->font());
        if (d->Retourne()) EXPECT_GE(d->height(), d->heightForWidth(d->width()));
        else EXPECT_GE(d->width(), mesure.horizontalAdvance(d->text()));
        EXPECT_TRUE(w.rect().contains(d->geometry()))
            << d->geometry().x() << "," << d->geometry().y() << " " << d->width() << "x" << d->height();
        for (QWidget* jeu : std::initializer_list<QWidget*>{Alphabet(w),
                                                            Masque(w),
                                                            EssaisRestants(w),
                                                            NombreReussis(w),
                                                            NombreRates(w),
                                                            LegendeReussis(w),
                                                            LegendeRates(w),
                                                            LegendeEssais(w),
                                                            LettresIncorrectes(w),
                                                            NombreLettres(w),
                                                            Bandeau(w)})
            EXPECT_FALSE(d->geometry().intersects(jeu->geometry())) << qPrintable(jeu->objectName());
        // The definition option's row leaves the default list's name whole.
        EXPECT_FALSE(ListeCourante(w)->geometry().intersects(GroupeDefinition(w)->geometry()));
        // The end of the game shows it in the same place, under the banner.
        const QRect pendant = d->geometry();
        QRect a_la_fin, bandeau;
        plateforme.pendant_fin_de_partie = [&](const QString&) {
            a_la_fin = d->geometry();
            bandeau = Bandeau(w)->geometry();
        };
        PerdrePartie();
        EXPECT_EQ(a_la_fin, pendant);
        EXPECT_FALSE(a_la_fin.intersects(bandeau));
        plateforme.pendant_fin_de_partie = nullptr;
    }
}

}   // namespace
