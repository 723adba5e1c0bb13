// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/accessibilite.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <string_view>

#include "ui/commun/controles.h"
#include "ui/commun/texte_qt.h"

namespace {

// Walks from w up to, but not including, its window, and reports true as soon as one widget is
// explicitly hidden; a null pointer or a window itself gives false.
bool CacheOuDansUnParentCache(const QWidget* w)
{
    // Hidden by the program, not merely a window that has not been shown yet.
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden()) return true;
    return false;
}

class AccessiblePanneau : public QAccessibleWidget {
public:
    explicit AccessiblePanneau(Panneau* panneau) : QAccessibleWidget(panneau) {}

    // The order decides: a panel with a click handler is a button even when it also takes focus, a
    // focusable one without it is the alphabet group, anything else is plain text.
    QAccessible::Role role() const override
    {
        if (panneau()->surClic) return QAccessible::Button;
        if (panneau()->focusPolicy() != Qt::NoFocus) return QAccessible::Grouping;   // the alphabet
        return QAccessible::StaticText;                                              // the wait panel
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // A hidden panel gets an empty name so that nothing it shows can be read aloud.
            if (CacheOuDansUnParentCache(panneau())) return QString();
            if (!panneau()->accessibleName().isEmpty()) return panneau()->accessibleName();
            return VersQString(panneau()->Texte());
        case QAccessible::Accelerator: return Raccourci();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        // Reports the marked letter as focused only while its parent, the alphabet, holds the
        // keyboard focus, so exactly the marked child reads as the current one.
        QAccessible::State s = QAccessibleWidget::state();
        // The marked letter is where the alphabet's keyboard focus is.
        if (panneau()->Marque() && panneau()->parentWidget() && panneau()->parentWidget()->hasFocus()) {
            s.focusable = true;
            s.focused = true;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        if (role() == QAccessible::Button) return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // Only a button's press action is handled here; any other action, or any action on a
        // non-button panel, goes to the base class.
        if (role() != QAccessible::Button || action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Queued, as a click is: the play may open a modal dialog, which must not run
        // inside the assistive technology's request.
        QPointer<Panneau> p = panneau();
        // The QPointer is checked again when the queued call runs, along with enabled state and
        // handler, because the panel may be deleted, disabled or cleared in between.
        QMetaObject::invokeMethod(
            p,
            [p] {
                if (p && p->isEnabled() && p->surClic) p->surClic(p);
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        // An unset shortcut property converts to an empty key sequence and so an empty string, in
        // which case the base class's bindings are used.
        if (action == pressAction() && !Raccourci().isEmpty()) return {Raccourci()};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    Panneau* panneau() const { return static_cast<Panneau*>(widget()); }
    QString Raccourci() const
    {
        return panneau()->property(PROPRIETE_RACCOURCI).value<QKeySequence>().toString(QKeySequence::NativeText);
    }
};

// A counter reads with the fixed caption before it.
struct Compteur {
    std::string_view valeur, legende;
};
// Each pair is a counter label's object name and the object name of its caption label, a sibling
// under the same parent.
constexpr Compteur COMPTEURS[] = {
    {"essais_restants", "legende_essais"}, {"nombre_reussis", "legende_reussis"}, {"nombre_rates", "legende_rates"}};

class AccessibleEtiquette : public QAccessibleWidget {
public:
    explicit AccessibleEtiquette(Etiquette* etiquette) : QAccessibleWidget(etiquette, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        // The hidden check comes before every text kind, description included, so a hidden mask
        // exposes neither its letters nor its description.
        if (CacheOuDansUnParentCache(widget())) return QString();
        if (t == QAccessible::Description && widget()->objectName() == QLatin1String("masque"))
            return QStringLiteral("mot à deviner");
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        const QString texte = etiquette()->text().trimmed();
        const QString nom = widget()->objectName();
        // The untrimmed text is passed, because trimming would drop the leading space and break
        // the space-letter pairing that MasqueAEcouter tests.
        if (nom == QLatin1String("masque")) return MasqueAEcouter(etiquette()->text());
        for (const Compteur& c : COMPTEURS) {
            if (nom != QLatin1String(c.valeur.data(), static_cast<qsizetype>(c.valeur.size()))) continue;
            // The caption is searched only among the parent's direct children; with no parent or
            // no caption the loop continues and the counter reads its bare value.
            const auto* legende = widget()->parentWidget()
                                      ? widget()->parentWidget()->findChild<const Etiquette*>(
                                            QLatin1String(c.legende.data(), static_cast<qsizetype>(c.legende.size())),
                                            Qt::FindDirectChildrenOnly)
                                      : nullptr;
            if (legende) return legende->text().trimmed() + QLatin1Char(' ') + texte;
        }
        return texte;
    }

private:
    const Etiquette* etiquette() const { return static_cast<const Etiquette*>(widget()); }
};

// The class name is checked first, then confirmed by qobject_cast; returning nullptr lets Qt use
// its default interface for every other class.
QAccessibleInterface* Fabrique(const QString& classe, QObject* objet)
{
    if (classe == QLatin1String("Panneau"))
        if (auto* p = qobject_cast<Panneau*>(objet)) return new AccessiblePanneau(p);
    if (classe == QLatin1String("Etiquette"))
        if (auto* e = qobject_cast<Etiquette*>(objet)) return new AccessibleEtiquette(e);
    return nullptr;
}

}   // namespace

void InstallerAccessibilite()
{
    // The static local is initialised once, even with concurrent callers, so the factory is
    // installed a single time.
    static const bool installee = [] {
        QAccessible::installFactory(Fabrique);
        return true;
    }();
    (void)installee;
}

QString MasqueAEcouter(const QString& masque)
{
    // A mask has even length with a space at each even index; the empty string fails this test and
    // is returned unchanged.
    bool paires = !masque.isEmpty() && masque.size() % 2 == 0;
    for (qsizetype i = 0; paires && i < masque.size(); i += 2) paires = masque.at(i) == QLatin1Char(' ');
    if (!paires) return masque;
    QStringList caracteres;
    // Reads the odd indices: " A _ '" gives "A, blanc, apostrophe".
    for (qsizetype i = 1; i < masque.size(); i += 2) {
        const QChar c = masque.at(i);
        if (c == QLatin1Char('_')) caracteres << QStringLiteral("blanc");
        else if (c == QLatin1Char(' ')) caracteres << QStringLiteral("espace");
        else if (c == QLatin1Char('\'')) caracteres << QStringLiteral("apostrophe");
        else if (c == QLatin1Char('-')) caracteres << QStringLiteral("tiret");
        else caracteres << QString(c);
    }
    return caracteres.join(QStringLiteral(", "));
}
