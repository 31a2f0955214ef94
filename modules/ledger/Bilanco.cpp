/*
 * Builds the line list from a data table once, indexes it by access number and main-account
 * number, then computes amounts from a chart of accounts. Both indexes hold positions in the list,
 * so the order and number of lines must not change after construction. Hesapla collects account
 * balances per line, adds the lines up into groups, sections and sides in list order, and only
 * then writes the result into the shared lines.
 */
#include "modules/ledger/Bilanco.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/schema/TohumVerisi.h"
#include "modules/ledger/MuhasebeHesapPlani.h"
#include "platform/types/Exception.h"

#include <QSet>

namespace Bilanco {

namespace {
constexpr int AktifToplamKodu = 1122;
constexpr int PasifToplamKodu = 3111;
} // namespace

// ---- TBilancoHesaplari ----------------------------------------------------------------------

TBilancoHesabi* TBilancoHesaplari::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) return nullptr;
    return fSatirlar[size_t(Index)].get();
}

void TBilancoHesaplari::SetItem(int Index, const TBilancoHesabi& Hesap) {
    if (TBilancoHesabi* h = GetItem(Index)) *h = Hesap;
}

TBilancoHesabi& TBilancoHesaplari::Add() {
    // Each line is its own heap object, so the returned reference stays valid while the vector
    // grows; Remove ends it.
    fSatirlar.push_back(std::make_unique<TBilancoHesabi>());
    return *fSatirlar.back();
}

bool TBilancoHesaplari::Remove(int Index) {
    if (Index < 0 || Index >= Count()) return false;
    fSatirlar.erase(fSatirlar.begin() + Index);
    return true;
}

// ---- TBilanco -------------------------------------------------------------------------------

TBilanco::TBilanco() {
    fHesaplar.Clear();
    const TohumVerisi::TTohumTablosu t = TohumVerisi::Oku(QStringLiteral("bilanco_duzeni.tsv"));
    // Columns are found by name, so their order in the table is free, but a missing one stops the
    // construction.
    const int erisim = t.AlanNo(QStringLiteral("ERISIM")), internet = t.AlanNo(QStringLiteral("INTERNET")),
              seviye = t.AlanNo(QStringLiteral("SEVIYE")), girinti = t.AlanNo(QStringLiteral("GIRINTI")),
              yer = t.AlanNo(QStringLiteral("YER")), tur = t.AlanNo(QStringLiteral("TUR")),
              hesaplar = t.AlanNo(QStringLiteral("HESAPLAR")),
              aciklama = t.AlanNo(QStringLiteral("ACIKLAMA"));
    if (erisim < 0 || internet < 0 || seviye < 0 || girinti < 0 || yer < 0 || tur < 0 || hesaplar < 0 ||
        aciklama < 0)
        throw Exception(QStringLiteral("Program verisi bozuk: %1").arg(t.Dosya));
    for (const QStringList& s : t.Satirlar) {
        TBilancoHesabi& h = fHesaplar.Add();
        h.ErisimKodu = uint16_t(s[erisim].toUInt());
        h.InternetKodu = s[internet].toInt();
        h.BaslikNo = s[seviye].toInt();
        h.Aciklama = QString(s[girinti].toInt(), u' ') + s[aciklama];
        h.HesapYeri = s[yer].toInt() == 1 ? byPasif : byAktif;
        const int t2 = s[tur].toInt();
        h.HesapTuru = t2 == 1 ? hyEksi : t2 == 2 ? hySerbest : hyArti;
        h.HesapKodu = s[hesaplar];
    }
    // -1 marks a number without a line; GetItem turns it into nullptr, so lookups need no test of
    // their own.
    ErisimTablosu.fill(-1);
    HesapKoduErisimTablosu.fill(-1);
    for (int p = 0; p < fHesaplar.Count(); ++p) {
        const TBilancoHesabi& h = *fHesaplar.GetItem(p);
        if (h.ErisimKodu <= 500) ErisimTablosu[h.ErisimKodu] = p;
        // Every code in the list leads to the same line: "100;101" sets entries 100 and 101 to p.
        // If two lines name one code, the later line gets it.
        for (const QString& kod : Donusumler::MetniParcala(h.HesapKodu, QStringLiteral(";"), true)) {
            const int n = Cevirmeler::MetniTamsayiyaCevir(kod);
            if (n >= 0 && n <= 1000) HesapKoduErisimTablosu[size_t(n)] = p;
        }
    }
}

void TBilanco::Temizle() {
    for (int i = 0; i < fHesaplar.Count(); ++i) {
        fHesaplar.GetItem(i)->BuYil = 0;
        fHesaplar.GetItem(i)->OncekiYil = 0;
    }
}

TBilancoHesabi* TBilanco::Hesap(int ErisimNo) const {
    if (ErisimNo < 0 || ErisimNo > 500) return nullptr;
    return fHesaplar.GetItem(ErisimTablosu[size_t(ErisimNo)]);
}

// Scans the list, so it also reaches numbers above 500, which Hesap refuses. For a repeated number
// this returns the first line, Hesap the last.
TBilancoHesabi* TBilanco::HesapBul(int ErisimNo) const {
    for (int i = 0; i < fHesaplar.Count(); ++i)
        if (fHesaplar.GetItem(i)->ErisimKodu == ErisimNo) return fHesaplar.GetItem(i);
    return nullptr;
}

TBilancoHesabi* TBilanco::HesapKodundanBul(const QString& HesapKodu) const {
    const int n = Cevirmeler::MetniTamsayiyaCevir(HesapKodu);
    if (n < 0 || n > 1000) return nullptr;
    return fHesaplar.GetItem(HesapKoduErisimTablosu[size_t(n)]);
}

TBilancoHesabi* TBilanco::HesapBul_IntKod(int InternetNo) const {
    for (int i = 0; i < fHesaplar.Count(); ++i)
        if (fHesaplar.GetItem(i)->InternetKodu == InternetNo) return fHesaplar.GetItem(i);
    return nullptr;
}

TBilancoSonucu TBilanco::Hesapla(const MuhasebeHesapPlani::TMuhasebeHesapPlani& Plan, bool OncekiYil) {
    using namespace MuhasebeHesapPlani;
    const int n = fHesaplar.Count();
    std::vector<Currency> kendi(static_cast<size_t>(n)), deger(static_cast<size_t>(n));
    std::vector<bool> hesapVar(size_t(n), false);
    TBilancoSonucu sonuc;

    // The accounts at the top of their tree carry all their sub-accounts' postings: a main account,
    // or a sub-account whose parent the chart lacks.
    QSet<QString> kodlar;
    // All codes are gathered before the main loop because a parent may stand after its sub-account
    // in the chart.
    for (int i = 0; i < Plan.Count(); ++i)
        kodlar.insert(Plan.GetItem(i).HesapKodu);
    for (int i = 0; i < Plan.Count(); ++i) {
        const TMuhasebeHesapKodu& h = Plan.GetItem(i);
        const QString ust = Donusumler::SonKelimesizMetin(h.HesapKodu);
        // With "120" and "120 01" both in the chart, only "120" is counted; taking both would
        // double the balance.
        if (!ust.isEmpty() && kodlar.contains(ust)) continue;
        const QString ilk = Donusumler::IlkKelime(h.HesapKodu.trimmed());
        const Currency net = h.Borc - h.Alacak;
        if (ilk.startsWith(u'6') || ilk.startsWith(u'7')) {
            // Subtracting debit minus credit leaves a profit positive: 1000 credit on 600 and 400
            // debit on 770 give 600.
            sonuc.DonemSonucu -= net;
            continue;
        }
        const int no =
            ilk.isEmpty() || !Donusumler::SadeceRakamMi(ilk) ? -1 : Cevirmeler::MetniTamsayiyaCevir(ilk);
        const int p = no >= 0 && no <= 1000 ? HesapKoduErisimTablosu[size_t(no)] : -1;
        if (p < 0) {
            sonuc.YerlesmeyenBakiye += net;
            continue;
        }
        // The side alone decides the sign. An assets line whose account has 300 credit and no
        // debit gets -300 and so lowers its section.
        kendi[size_t(p)] += fHesaplar.GetItem(p)->HesapYeri == byAktif ? net : -net;
        // Postings that cancel out, such as 50 debit and 50 credit, still mark the line as holding
        // a value.
        if (h.Borc != Currency() || h.Alacak != Currency()) hesapVar[size_t(p)] = true;
    }
    const int kar = HesapKoduErisimTablosu[590], zarar = HesapKoduErisimTablosu[591];
    const int sonucSatiri = sonuc.DonemSonucu >= Currency() ? kar : zarar;
    if (sonucSatiri >= 0 && sonuc.DonemSonucu != Currency()) {
        kendi[size_t(sonucSatiri)] += sonuc.DonemSonucu;
        hesapVar[size_t(sonucSatiri)] = true;
    }

    // Positions of the section and group headings now open, -1 for none. One forward pass is
    // enough because a heading stands before its lines and a total after them.
    int bolum = -1, grup = -1;
    Currency yanToplami[2];
    for (int p = 0; p < n; ++p) {
        const TBilancoHesabi& h = *fHesaplar.GetItem(p);
        Currency& d = deger[size_t(p)];
        // A level 1 line without accounts is a total. Internet code 0 repeats the figure of the
        // open section; another code takes the sum of its side so far, so it must follow that
        // side's sections. Skipping the rest keeps totals from being added again.
        if (h.BaslikNo == 1 && h.HesapKodu.isEmpty()) {
            d = h.InternetKodu == 0 ? (bolum >= 0 ? deger[size_t(bolum)] : Currency())
                                    : yanToplami[h.HesapYeri];
            continue;
        }
        d = kendi[size_t(p)];
        if (h.BaslikNo == 1) {
            bolum = p;
            // Without this reset, items placed directly under the new section would be added to
            // the last group of the previous one.
            grup = -1;
        } else {
            // An item adds to its section and its group separately, and a group passes on only its
            // own postings. Items of 500 and 300 thus make 800 in both, not 1600 in the section.
            if (bolum >= 0) deger[size_t(bolum)] += d;
            if (h.BaslikNo == 2)
                grup = p;
            else if (grup >= 0)
                deger[size_t(grup)] += d;
        }
        // A section is complete before the next line of level 1; its figure joins its side then.
        const TBilancoHesabi* sonraki = fHesaplar.GetItem(p + 1);
        if (bolum >= 0 && (!sonraki || sonraki->BaslikNo == 1))
            yanToplami[fHesaplar.GetItem(bolum)->HesapYeri] += deger[size_t(bolum)];
    }

    for (int p = 0; p < n; ++p) {
        TBilancoHesabi& h = *fHesaplar.GetItem(p);
        const Currency d = deger[size_t(p)];
        // A heading or total without postings of its own counts as filled once its sum is not
        // zero.
        const bool dolu = hesapVar[size_t(p)] || d != Currency();
        // Only the chosen year is overwritten, on every line, so two calls with different charts
        // can fill both years side by side.
        if (OncekiYil) {
            h.OncekiYil = static_cast<long double>(d.toDouble());
            h.OncekiYilDegerIceriyor = dolu;
        } else {
            h.BuYil = static_cast<long double>(d.toDouble());
            h.BuYilDegerIceriyor = dolu;
        }
        // The totals are returned as exact Currency, while the lines keep a floating-point copy.
        // Each stays zero if the layout has no line with its code.
        if (h.InternetKodu == AktifToplamKodu) sonuc.AktifToplami = d;
        if (h.InternetKodu == PasifToplamKodu) sonuc.PasifToplami = d;
    }
    return sonuc;
}

TBilanco& Bilanco() {
    // All callers share this one object, so a new calculation replaces the amounts they see for
    // that year. If the constructor throws, the next call tries again.
    static TBilanco b;
    return b;
}

} // namespace Bilanco
