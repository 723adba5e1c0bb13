// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"

#include "tests/ui/octets.h"

#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <fstream>
#include <iterator>
#include <sstream>

#include "data/fichiers.h"
#include "data/parametres.h"
#include "rules/texte.h"
#include "ui/programme/programme.h"
#include "ui/commun/texte_qt.h"

// SetUp fails the test at once if the temporary folder could not be made, since every path below
// is built on it.
void FenetreFixture::SetUp() { ASSERT_TRUE(dossier_.isValid()); }

void FenetreFixture::TearDown()
{
    // The window is closed first: what its closing does counts too.
    fenetre_.reset();
    // The base teardown runs only after the window is destroyed, so whatever the window's closing
    // asked of the platform is already recorded when it is checked.
    PlateformeFixture::TearDown();
}

std::string FenetreFixture::Dossier() const { return CheminDepuisQString(dossier_.path()); }
std::string FenetreFixture::CheminProgramme() const { return Dossier() + SEPARATEUR + "trivelle"; }
std::string FenetreFixture::FichierParametres() const { return CheminProgramme() + ".ini"; }
// The doubled separator is kept as the window composes this path, so path comparisons match byte
// for byte.
std::string FenetreFixture::FichierHistorique() const { return Dossier() + SEPARATEUR + SEPARATEUR + "mem_1.txt"; }
std::string FenetreFixture::DossierListesDefaut() const
{
    return Dossier() + SEPARATEUR + SEPARATEUR + "dictionnaires";
}
std::string FenetreFixture::CheminListeDefaut() const
{
    return DossierListesDefaut() + SEPARATEUR + NOM_LISTE_PAR_DEFAUT;
}

std::string FenetreFixture::DossierUtilisateur() const { return Dossier() + SEPARATEUR + "joueur"; }

void FenetreFixture::Ecrire(const std::string& chemin, const std::string& octets) { ::Ecrire(chemin, octets); }

std::string FenetreFixture::Lire(const std::string& chemin) { return ::Lire(chemin); }

void FenetreFixture::EcrireParametres(const std::vector<std::string>& lignes) const
{
    Ecrire(FichierParametres(), Lignes(lignes));
}

std::string FenetreFixture::DixLignes(const std::vector<std::string>& lignes)
{
    std::string octets;
    // Always exactly 10 CR LF lines: missing lines are empty and lines past the tenth are dropped.
    // For example, {"a","b"} gives "a\r\nb\r\n" followed by eight bare "\r\n".
    for (std::size_t i = 0; i < 10; ++i) octets += (i < lignes.size() ? lignes[i] : std::string()) + "\r\n";
    return octets;
}

std::string FenetreFixture::EcrireListe(const std::string& nom, const std::vector<std::string>& lignes) const
{
    // A bare name goes into the program folder ("l.txt" becomes "<tmp>/l.txt"). Any name holding a
    // separator is used as it stands.
    const std::string chemin = nom.find(SEPARATEUR) == std::string::npos ? Dossier() + SEPARATEUR + nom : nom;
    std::string octets;
    for (const auto& l : lignes) octets += l + "\r\n";
    Ecrire(chemin, octets);
    return chemin;
}

void FenetreFixture::EcrireListeDefaut(const std::vector<std::string>& lignes) const
{
    // The folder is created first because the list file is written inside it.
    QDir().mkpath(CheminVersQString(Dossier() + SEPARATEUR + "dictionnaires"));
    EcrireListe(Dossier() + SEPARATEUR + "dictionnaires" + SEPARATEUR + NOM_LISTE_PAR_DEFAUT, lignes);
}

FenetreJeu& FenetreFixture::Demarrer(const std::function<void(FenetreJeu&)>& avant)
{
    // The session uses the fixture's failing files, and its data folder is sent to "<tmp>/joueur"
    // before the window takes it over.
    SessionFichiers session(CheminProgramme(), fichiers);
    ChoisirDossierDonnees(session, DossierUtilisateur());
    fenetre_ = std::make_unique<FenetreJeu>(plateforme, std::move(session));
    FenetreJeu& w = *fenetre_;
    if (avant) avant(w);
    // `avant` has already run on the bare window, and start-up then goes through Proteger as in
    // the program.
    w.Proteger([&w] { w.Demarrer(&w); });
    w.show();
    return w;
}

void FenetreFixture::Cliquer(char lettre)
{
    // The panels are looked up again on each click, and the caption must match exactly, so the
    // letter's case must follow the list's case.
    for (Panneau* p : Lettres(Fenetre())) {
        if (p && p->Texte() == std::string(1, lettre)) {
            QTest::mouseClick(p, Qt::LeftButton);
            return;
        }
    }
    // This failure does not stop the test, so JouerMot goes on with the next letter.
    ADD_FAILURE() << "no letter panel " << lettre;
}

void FenetreFixture::JouerMot(const std::string& lettres)
{
    for (char c : lettres) Cliquer(c);
}

void FenetreFixture::PerdrePartie()
{
    const std::size_t fins = plateforme.textes("fin").size();
    const std::string mot = Majuscules(Fenetre().Etat().mot_sans_accents);
    const bool minuscules = Fenetre().Etat().liste_minuscule;
    // The loop stops once one more "fin" text appears, and it skips letters of the word. For a
    // lowercase list, 'C' is clicked as 'c'.
    for (char c = 'A'; c <= 'Z' && plateforme.textes("fin").size() == fins; ++c)
        if (mot.find(c) == std::string::npos) Cliquer(minuscules ? static_cast<char>(c - 'A' + 'a') : c);
    ASSERT_EQ(plateforme.textes("fin").size(), fins + 1) << "the game did not end";
}

void FenetreFixture::ChoisirOption(GroupeRadio* groupe, int index)
{
    QRadioButton* bouton = groupe->Bouton(index);
    // On a bad index, the assertion returns from this helper before the click.
    ASSERT_NE(bouton, nullptr);
    bouton->click();
}

std::vector<std::string> FenetreFixture::Textes(const std::string& genre) const
{
    std::vector<std::string> r;
    for (const QString& t : plateforme.textes(genre)) r.push_back(DepuisQString(t));
    return r;
}
