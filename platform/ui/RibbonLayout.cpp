// The user's arrangement of a ribbon as text: tabs and groups in their order with their
// visibility, and the items of the groups the user fills. One line each:
//   KavlorSeritDuzeni 1
//   sekme <tab name> gorunur|gizli
//   grup <group name> gorunur|gizli        (belongs to the tab above it)
//   oge <action name> buyuk|kucuk          (an item of the user-filled group above it)
// Reading checks the whole text before anything changes.
#include "platform/ui/Ribbon.h"

#include <QAction>
#include <QSet>
#include <QStringList>

namespace {

// Has to stay a single word: the reader splits the first line at blanks and accepts exactly two
// parts.
const QString kBaslik = QStringLiteral("KavlorSeritDuzeni");
constexpr int kSurum = 1;

struct OgePlani {
    QAction* action;
    bool large;
};
// itemsGiven turns true with the first item line, so a listed group without items can be told
// apart when the plan is applied.
struct GrupPlani {
    TdxRibbonGroup* group;
    bool visible;
    bool itemsGiven = false;
    std::vector<OgePlani> items;
};
struct SekmePlani {
    TdxRibbonTab* tab;
    bool visible;
    std::vector<GrupPlani> groups;
};

QString durum(bool visible) {
    return visible ? QStringLiteral("gorunur") : QStringLiteral("gizli");
}

} // namespace

// Names are written bare, so those of tabs, groups and actions must contain no blanks: the reader
// wants exactly three words a line. A user-filled group without items gets just its "grup" line,
// which empties it again on loading.
QString TdxRibbon::SaveLayoutToText() const {
    QStringList lines{QStringLiteral("%1 %2").arg(kBaslik).arg(kSurum)};
    for (TdxRibbonTab* t : fTabs) {
        lines << QStringLiteral("sekme %1 %2").arg(t->objectName(), durum(t->TabVisible()));
        for (TdxRibbonGroup* g : t->Groups()) {
            lines << QStringLiteral("grup %1 %2").arg(g->objectName(), durum(g->GroupVisible()));
            if (!g->UserCustomizable()) continue;
            for (QAction* a : g->Actions())
                if (!a->objectName().isEmpty())
                    lines << QStringLiteral("oge %1 %2")
                                 .arg(a->objectName(), g->KindOf(a) == TdxRibbonGroup::ItemKind::LargeButton
                                                           ? QStringLiteral("buyuk")
                                                           : QStringLiteral("kucuk"));
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Works in two passes: the first turns the lines into a plan and returns at the first error, the
// second carries the plan out and has no way to fail. A text with just the header is valid and
// changes nothing. errorText may be null.
bool TdxRibbon::LoadLayoutFromText(const QString& text, QString* errorText) {
    auto hata = [&](const QString& neden) {
        if (errorText) *errorText = QStringLiteral("Şerit düzeni okunamadı: ") + neden;
        return false;
    };
    QStringList lines;
    // Trimming also removes the "\r" of Windows line ends. Blank lines are dropped here, so the
    // line numbers in the messages count the remaining lines, the header being 1.
    for (const QString& l : text.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) lines << l.trimmed();
    if (lines.isEmpty()) return hata(QStringLiteral("metin boş."));
    const QStringList ilk = lines[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (ilk.size() != 2 || ilk[0] != kBaslik)
        return hata(QStringLiteral("ilk satır \"%1 %2\" olmalı.").arg(kBaslik).arg(kSurum));
    bool sayi = false;
    const int surum = ilk[1].toInt(&sayi);
    if (!sayi) return hata(QStringLiteral("sürüm numarası \"%1\" anlaşılmadı.").arg(ilk[1]));
    // Lower numbers are refused as well as higher ones; there is no conversion between versions.
    if (surum != kSurum) return hata(QStringLiteral("%1. sürüm bu programda okunamıyor.").arg(surum));

    std::vector<SekmePlani> plan;
    // Tabs and groups share this set, which covers the whole text: a group listed under two
    // different tabs is refused too.
    QSet<QObject*> gorulen;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList p = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int no = i + 1;
        if (p.size() != 3) return hata(QStringLiteral("%1. satır anlaşılmadı.").arg(no));
        const QString& tur = p[0];
        const QString& ad = p[1];
        if (tur == QLatin1String("sekme") || tur == QLatin1String("grup")) {
            if (p[2] != QLatin1String("gorunur") && p[2] != QLatin1String("gizli"))
                return hata(QStringLiteral("%1. satırda \"gorunur\" ya da \"gizli\" bekleniyordu.").arg(no));
        }
        if (tur == QLatin1String("sekme")) {
            TdxRibbonTab* t = FindTab(ad);
            if (!t)
                return hata(QStringLiteral("%1. satırdaki \"%2\" sekmesi bu programda yok.").arg(no).arg(ad));
            if (gorulen.contains(t))
                return hata(QStringLiteral("\"%1\" sekmesi iki kez yazılmış (%2. satır).").arg(ad).arg(no));
            gorulen.insert(t);
            plan.push_back({t, p[2] == QLatin1String("gorunur"), {}});
        } else if (tur == QLatin1String("grup")) {
            if (plan.empty())
                return hata(QStringLiteral("%1. satırdaki grup bir sekmeden önce geliyor.").arg(no));
            // Searched in the whole ribbon and not just in the tab above, since a group listed
            // under another tab is how a move is stored.
            TdxRibbonGroup* g = FindGroup(ad);
            if (!g)
                return hata(QStringLiteral("%1. satırdaki \"%2\" grubu bu programda yok.").arg(no).arg(ad));
            if (gorulen.contains(g))
                return hata(QStringLiteral("\"%1\" grubu iki kez yazılmış (%2. satır).").arg(ad).arg(no));
            gorulen.insert(g);
            plan.back().groups.push_back({g, p[2] == QLatin1String("gorunur"), false, {}});
        } else if (tur == QLatin1String("oge")) {
            if (plan.empty() || plan.back().groups.empty())
                return hata(QStringLiteral("%1. satırdaki öğe bir gruptan önce geliyor.").arg(no));
            // The reference points into vectors that grow with later lines, so it must not outlive
            // this round of the loop.
            GrupPlani& g = plan.back().groups.back();
            if (!g.group->UserCustomizable())
                return hata(QStringLiteral("\"%1\" grubuna kullanıcı öğe ekleyemez (%2. satır).")
                                .arg(g.group->objectName())
                                .arg(no));
            if (p[2] != QLatin1String("buyuk") && p[2] != QLatin1String("kucuk"))
                return hata(QStringLiteral("%1. satırda \"buyuk\" ya da \"kucuk\" bekleniyordu.").arg(no));
            QAction* a = FindAction(ad);
            if (!a)
                return hata(QStringLiteral("%1. satırdaki \"%2\" komutu bu programda yok.").arg(no).arg(ad));
            g.itemsGiven = true;
            g.items.push_back({a, p[2] == QLatin1String("buyuk")});
        } else {
            return hata(QStringLiteral("%1. satır anlaşılmadı.").arg(no));
        }
    }

    // Everything is known: apply it in one go.
    BeginUpdate();
    // Takes the listed groups out of their tabs first, so that the places counted below are not
    // shifted by groups still waiting to move. With A, B, C in a tab and C, A in the text, only B
    // stays; C then goes in at 0 and A at 1, ahead of B.
    for (const SekmePlani& s : plan)
        for (const GrupPlani& g : s.groups)
            if (auto* eski = qobject_cast<TdxRibbonTab*>(g.group->parentWidget())) eski->takeGroup(g.group);
    int sira = 0;
    for (const SekmePlani& s : plan) {
        // Places are filled from the left, so a later move leaves the tabs already placed alone,
        // and tabs the text does not name end up behind them.
        MoveTab(s.tab, sira++);
        int gs = 0;
        for (const GrupPlani& g : s.groups) {
            s.tab->InsertGroup(gs++, g.group);
            g.group->SetGroupVisible(g.visible);
            // Listed without items means the user had emptied it. A group the user cannot fill
            // keeps its items.
            if (!g.itemsGiven && g.group->UserCustomizable()) g.group->Clear();
            if (!g.itemsGiven) continue;
            // The stored items replace the present ones; without this they would be added behind
            // them.
            g.group->Clear();
            for (const OgePlani& o : g.items)
                o.large ? g.group->AddLargeButton(o.action) : g.group->AddSmallButton(o.action);
        }
        s.tab->SetTabVisible(s.visible);
    }
    // Nothing returns between BeginUpdate and this call, which keeps the update count balanced.
    EndUpdate();
    if (errorText) errorText->clear();
    return true;
}
