// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jeu/mise_en_page.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ui/jeu/disposition.h"

namespace {

// The one label that wraps when it does not fit on one line, in ZoneDefinition.
constexpr std::string_view NOM_DEFINITION = "texte_definition";

// The platform's style, with the radio buttons' indicator and its gap to the text at the
// window's scale.
class StyleALEchelle : public QProxyStyle {
public:
    explicit StyleALEchelle(const Echelle& echelle) : echelle_(echelle) {}
    int pixelMetric(PixelMetric metrique, const QStyleOption* option, const QWidget* widget) const override
    {
        const int valeur = QProxyStyle::pixelMetric(metrique, option, widget);
        switch (metrique) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_RadioButtonLabelSpacing: return std::max(1, echelle_.Longueur(valeur));
        default: return valeur;
        }
    }

private:
    const Echelle& echelle_;
};

}   // namespace

MiseEnPage::MiseEnPage(QWidget& fenetre) : fenetre_(fenetre) {}

// ---- The controls and their places ----------------------------------------------------------

void MiseEnPage::Ajouter(QWidget* controle, const QRect& conception, const QRect& portrait, int pixels_police,
                         bool police_propre)
{
    places_.push_back({controle, conception, portrait, pixels_police, 0, police_propre});
    AppliquerMaintenant(places_.back());
}

void MiseEnPage::Ajouter(QWidget* controle, std::string_view nom, int pixels_police, bool police_propre)
{
    Ajouter(controle,
            PlaceDe(nom, Orientation::Paysage),
            PlaceDe(nom, Orientation::Portrait),
            pixels_police,
            police_propre);
}

void MiseEnPage::AjouterDans(QWidget* controle, const QRect& conception, const QWidget* parent, int points_police)
{
    // The letter panels are made anew with each alphabet: the old ones' places go.
    std::erase_if(places_, [](const Place& p) { return !p.controle; });
    places_.push_back({controle, conception, conception, 0, points_police, true, parent});
    AppliquerMaintenant(places_.back());
}

void MiseEnPage::Placer(QWidget* controle, const QRect& conception, const QRect& portrait)
{
    Place* place = Trouver(controle);
    if (!place) place = &places_.emplace_back(Place{controle, {}, {}, 0, 0, false});
    place->conception = conception;
    place->portrait = portrait;
    NoterEchelleDuMoment();
    controle->setGeometry(EchelleCourante().Rect(place->Dans(OrientationCourante())));
}

MiseEnPage::Place* MiseEnPage::Trouver(const QWidget* controle)
{
    for (Place& p : places_)
        if (p.controle == controle) return &p;
    return nullptr;
}

QRect MiseEnPage::ConceptionDe(const QWidget* controle) const
{
    for (const Place& p : places_)
        if (p.controle == controle) return p.Dans(OrientationCourante());
    return {};
}

void MiseEnPage::AppliquerPolice(QWidget* controle)
{
    const Place* place = Trouver(controle);
    if (!place || !place->police_propre) return;
    NoterEchelleDuMoment();
    const Echelle echelle = EchelleCourante();
    QFont police = controle->font();
    police.setPixelSize(place->points ? echelle.PixelsPoints(place->points) : echelle.PixelsPolice(place->pixels));
    controle->setFont(police);
}

void MiseEnPage::NoterEchelleDuMoment()
{
    if (!(EchelleCourante() == echelle_appliquee_) || OrientationCourante() != orientation_appliquee_) melangee_ = true;
}

void MiseEnPage::AppliquerMaintenant(const Place& place)
{
    NoterEchelleDuMoment();
    AppliquerPlace(place, EchelleCourante(), OrientationCourante());
}

// A control at its design place and font size, through the mapping.
void MiseEnPage::AppliquerPlace(const Place& place, const Echelle& echelle, Orientation orientation)
{
    if (place.police_propre) {
        QFont police = place.controle->font();
        police.setPixelSize(place.points ? echelle.PixelsPoints(place.points) : echelle.PixelsPolice(place.pixels));
        place.controle->setFont(police);
    }
    const QRect& conception = place.Dans(orientation);
    if (place.parent) {
        QRect parent;
        for (const Place& p : places_)
            if (p.controle == place.parent) parent = p.Dans(orientation);
        place.controle->setGeometry(echelle.RectDans(conception, parent));
        return;
    }
    // A label's size follows its text; only its corner is placed.
    if (qobject_cast<Etiquette*>(place.controle)) place.controle->move(echelle.Point(conception.topLeft()));
    else place.controle->setGeometry(echelle.Rect(conception));
}

void MiseEnPage::SuivreEchelle(GroupeRadio* groupe)
{
    if (!style_) {
        style_ = new StyleALEchelle(echelle_appliquee_);
        style_->setParent(&fenetre_);
    }
    for (int i = 0; i < groupe->NbItems(); ++i) groupe->Bouton(i)->setStyle(style_);
    groupes_.push_back(groupe);
}

// ---- The scale and the design shown -----------------------------------------------------------

Echelle MiseEnPage::EchelleCourante() const { return Echelle::PourClient(fenetre_.size(), OrientationCourante()); }

Orientation MiseEnPage::OrientationCourante() const { return OrientationPour(fenetre_.size(), portrait_permis_); }

void MiseEnPage::PermettrePortrait()
{
    portrait_permis_ = true;
    MettreAEchelle();
}

void MiseEnPage::MettreAEchelle()
{
    const Echelle echelle = EchelleCourante();
    const Orientation orientation = OrientationCourante();
    if (!melangee_ && echelle == echelle_appliquee_ && orientation == orientation_appliquee_) return;
    melangee_ = false;
    echelle_appliquee_ = echelle;
    orientation_appliquee_ = orientation;

    // One repaint for the whole new layout.
    const bool mises_a_jour = fenetre_.updatesEnabled();
    fenetre_.setUpdatesEnabled(false);
    QFont police = fenetre_.font();
    police.setPixelSize(echelle.PixelsPolice(TAILLE_POLICE_FENETRE));
    fenetre_.setFont(police);
    for (const Place& p : places_)
        if (p.controle) AppliquerPlace(p, echelle, orientation);
    for (Etiquette* l : labels_centres_) Centrer(l);
    // The radio buttons' indicators follow the scale through the window's style.
    for (GroupeRadio* g : groupes_)
        if (g)
            for (int i = 0; i < g->NbItems(); ++i) g->Bouton(i)->updateGeometry();
    fenetre_.setUpdatesEnabled(mises_a_jour);
}

// ---- Centring ---------------------------------------------------------------------------

void MiseEnPage::Centrer(Etiquette* label)
{
    if (!label) return;
    if (std::find(labels_centres_.begin(), labels_centres_.end(), label) == labels_centres_.end())
        labels_centres_.push_back(label);
    // Margin and font sizes are the design's, at the window's scale; the label is centred
    // in the whole client area.
    const Echelle echelle = EchelleCourante();
    if (label->objectName().toStdString() == NOM_DEFINITION) {
        CentrerDefinition(label, echelle);
        return;
    }
    const QString t = label->text();   // what the label shows, which a huge text is cut to
    const auto marge = [&] {
        const int largeur_texte = QFontMetrics(label->font()).horizontalAdvance(t);
        return (fenetre_.width() - largeur_texte) / 2;
    };
    const std::vector<Retrecissement>& regles = LabelsRetrecis(OrientationCourante());
    const auto regle = std::find_if(regles.begin(), regles.end(), [&](const Retrecissement& r) {
        return label->objectName().toStdString() == r.nom;
    });
    int m = 0;
    if (regle != regles.end()) {
        const int marge_centrage = echelle.Longueur(regle->marge);
        int points = regle->points_depart;
        label->DefinirTaillePoints(points, echelle);
        m = marge();
        // A first margin of exactly 40 stands; once shrinking, it goes on to 41 or more.
        if (m < marge_centrage) {
            do {
                if (points <= POINTS_MINIMUM) break;
                points = std::max(points - regle->pas, POINTS_MINIMUM);
                label->DefinirTaillePoints(points, echelle);
                m = marge();
            } while (m <= marge_centrage);
        }
    } else {
        m = marge();
    }
    label->move(m, label->y());
}

// One line while a readable size fits, else wrapped in the room between the banner and
// the word (ui/jeu/disposition.h); centred in the client area either way.
void MiseEnPage::CentrerDefinition(Etiquette* label, const Echelle& echelle)
{
    const QRect zone = echelle.Rect(ZoneDefinition(OrientationCourante()));
    const int haut_conception = echelle.Point(ConceptionDe(label).topLeft()).y();
    const auto marge = [&] {
        return (fenetre_.width() - QFontMetrics(label->font()).horizontalAdvance(label->text())) / 2;
    };

    label->DefinirLargeurRetour(0);
    const std::vector<Retrecissement>& regles = LabelsRetrecis(OrientationCourante());
    const auto regle =
        std::find_if(regles.begin(), regles.end(), [](const Retrecissement& r) { return r.nom == NOM_DEFINITION; });
    const int marge_centrage = echelle.Longueur(regle->marge);
    int points = regle->points_depart;
    const int pas = regle->pas;
    label->DefinirTaillePoints(points, echelle);
    int m = marge();
    // As the other shrinking labels: a first margin of exactly 40 stands.
    if (m < marge_centrage) {
        do {
            if (points <= POINTS_DEFINITION_LISIBLE) break;
            points = std::max(points - pas, POINTS_DEFINITION_LISIBLE);
            label->DefinirTaillePoints(points, echelle);
            m = marge();
        } while (m <= marge_centrage);
    }
    if (m >= marge_centrage) {
        label->move(m, haut_conception);
        return;
    }
    label->DefinirLargeurRetour(zone.width());
    while (label->height() > zone.height() && points > POINTS_MINIMUM) {
        points = std::max(points - pas, POINTS_MINIMUM);
        label->DefinirTaillePoints(points, echelle);
    }
    label->move((fenetre_.width() - label->width()) / 2, zone.top());
}

// ---- The window on a screen -------------------------------------------------------------

QMargins MiseEnPage::Cadre() const
{
    if (fenetre_.isVisible()) {
        const QRect exterieur = fenetre_.frameGeometry(), client = fenetre_.geometry();
        const QMargins cadre(client.left() - exterieur.left(),
                             client.top() - exterieur.top(),
                             exterieur.right() - client.right(),
                             exterieur.bottom() - client.bottom());
        if (!cadre.isNull()) return cadre;
    }
    // Before the first show, the platform's own frame where it already knows it (Windows,
    // Wayland's decorations, the offscreen screens of the tests): the window is then built
    // at its final size, and no refit redoes every font once it shows. X11 tells it only
    // once a window manager has framed the window.
    if (const QWindow* fenetre = fenetre_.windowHandle()) {
        const QMargins cadre = fenetre->frameMargins();
        if (!cadre.isNull()) return cadre;
    }
    return CadreConception();
}

void MiseEnPage::AjusterALEcran(const QRect& zone_disponible, const QRect& ecran, QMargins cadre)
{
    if (fenetre_.isMaximized() || fenetre_.isFullScreen()) return;
    const double facteur = FacteurPourZone(zone_disponible.size(), cadre);
    const QSize client = TailleClientPour(facteur);   // the design's own size at 1
    fenetre_.resize(client);
    const QSize exterieur = client.grownBy(cadre);
    fenetre_.move(PlacerDansZone(PositionConception(ecran, exterieur), exterieur, zone_disponible));
    MettreAEchelle();
}

void MiseEnPage::OuvrirSurEcran(const QScreen& ecran, std::string_view plateforme)
{
    const QMargins cadre = Cadre();
    AjusterALEcran(ZoneFenetre(ecran.availableGeometry(), ecran.geometry(), plateforme), ecran.geometry(), cadre);
    if (ChoisirOuverture(ecran.size(), plateforme, cadre) == Ouverture::Agrandie)
        fenetre_.setWindowState(fenetre_.windowState() | Qt::WindowMaximized);
}

void MiseEnPage::FenetreMontree()
{
    if (!placement_verifie_) QTimer::singleShot(0, &fenetre_, [this] { VerifierPlacement(); });
}

void MiseEnPage::VerifierPlacement()
{
    if (placement_verifie_ || !fenetre_.isVisible()) return;
    const QRect exterieur = fenetre_.frameGeometry(), client = fenetre_.geometry();
    if (exterieur == client) {
        // The window manager has not framed the window yet (or there is none): look again
        // for a moment, then keep the placement as it is.
        if (++essais_cadre_ < 40) QTimer::singleShot(25, &fenetre_, [this] { VerifierPlacement(); });
        return;
    }
    placement_verifie_ = true;
    const QScreen* ecran = fenetre_.screen();
    if (!ecran || fenetre_.isMaximized() || fenetre_.isFullScreen()) return;
    const QRect zone =
        ZoneFenetre(ecran->availableGeometry(), ecran->geometry(), QGuiApplication::platformName().toStdString());
    const QMargins cadre = Cadre();
    const double facteur = FacteurPourZone(zone.size(), cadre);
    const QSize voulue = TailleClientPour(facteur);
    if (fenetre_.size() != voulue) {
        AjusterALEcran(zone, ecran->geometry(), cadre);
    } else if (!zone.contains(exterieur)) {
        fenetre_.move(PlacerDansZone(exterieur.topLeft(), exterieur.size(), zone));
    }
}
