#include "einvoice/integration/Araclar_IrsaliyeAyristir.h"

#include <QRegularExpression>
#include <QStringList>

namespace Araclar_IrsaliyeAyristir {

namespace {

enum class TSinif { Harf, Rakam, Diger };

TSinif Sinif(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) return TSinif::Harf;
    if (QStringView(u"ÇĞİÖŞÜçğıöşü").contains(c)) return TSinif::Harf;
    if (u >= u'0' && u <= u'9') return TSinif::Rakam;
    return TSinif::Diger;
}

struct TSayim {
    int Harf = 0, Rakam = 0, Diger = 0;
};

TSayim Say(const QString& s) {
    TSayim t;
    for (QChar c : s) {
        switch (Sinif(c)) {
        case TSinif::Harf:
            ++t.Harf;
            break;
        case TSinif::Rakam:
            ++t.Rakam;
            break;
        case TSinif::Diger:
            ++t.Diger;
            break;
        }
    }
    return t;
}

// A run of letters is set apart from digits and punctuation by blanks, so that a short series code
// (ABC-2024/7, ABC2024000000007) becomes a piece of its own that the joining puts back in front of
// its number, and a word of letters alone is dropped later. A one-letter prefix at the very start of
// the text stays on its number (A123 is a number, not "A" and "123").
QString HarfleriAyir(const QString& metin) {
    QString s;
    s.reserve(metin.size() * 2);
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (i > 0) {
            const QChar o = metin.at(i - 1);
            const bool harf = Sinif(c) == TSinif::Harf, oncekiHarf = Sinif(o) == TSinif::Harf;
            const bool bosluk = c.isSpace() || o.isSpace();
            const bool tekHarfBasta = i == 1 && oncekiHarf && !harf;
            if (!bosluk && harf != oncekiHarf && !tekHarfBasta) s += u' ';
        }
        s += c;
    }
    return s;
}

} // namespace

bool TarihBenzeriMi(const QString& parca) {
    const TSayim t = Say(parca);
    return t.Harf == 0 && t.Rakam > 0 && t.Diger > 0;
}

bool BelgeNoBenzeriMi(const QString& parca) {
    const TSayim t = Say(parca);
    return t.Harf > 0 && t.Rakam > 0 && t.Diger == 0;
}

void IrsaliyeReferansAyikla(const QString& metin, TIrsaliyeler& irsaliyeler) {
    // Pieces: cut at line breaks and blanks, trimmed, empty ones dropped.
    QStringList parcalar;
    static const QRegularExpression satirSonu(QStringLiteral("[\r\n]"));
    for (const QString& satir : HarfleriAyir(metin).split(satirSonu))
        for (const QString& p : satir.split(u' ')) {
            const QString t = p.trimmed();
            if (!t.isEmpty()) parcalar << t;
        }

    // Joining: short pieces not starting with a digit are held back and written in front of the next
    // kept piece, all of them in order; what is held back at the end is lost.
    QStringList birlesik;
    QString bekleyen;
    for (const QString& p : parcalar) {
        if (p.size() <= 3 && !p.at(0).isDigit()) {
            bekleyen += p;
            continue;
        }
        birlesik << bekleyen + p;
        bekleyen.clear();
    }

    // Classification: a filler stands where the partner of a date or a number is missing.
    struct TOge {
        bool Tarih;
        bool Dolgu;
        QString Metin;
    };
    std::vector<TOge> alinan;
    for (qsizetype i = 0; i < birlesik.size(); ++i) {
        const QString& p = birlesik.at(i);
        const bool sonrakiVar = i + 1 < birlesik.size();
        if (TarihBenzeriMi(p)) {
            alinan.push_back({true, false, p});
            if (sonrakiVar && !BelgeNoBenzeriMi(birlesik.at(i + 1))) alinan.push_back({false, true, {}});
        } else if (BelgeNoBenzeriMi(p)) {
            alinan.push_back({false, false, p});
            if (sonrakiVar && !TarihBenzeriMi(birlesik.at(i + 1))) alinan.push_back({false, true, {}});
        }
    }

    // Pairing: two items per entry; a new entry after every second item.
    if (alinan.empty()) return;
    irsaliyeler.push_back({});
    for (size_t i = 0; i < alinan.size(); ++i) {
        const TOge& o = alinan[i];
        if (!o.Dolgu) (o.Tarih ? irsaliyeler.back().IrsaliyeTarihi : irsaliyeler.back().IrsaliyeNo) = o.Metin;
        if (i % 2 == 1) irsaliyeler.push_back({});
    }
}

} // namespace Araclar_IrsaliyeAyristir
