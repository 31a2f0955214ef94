/*
 * Turns the lines of a document into its totals, distributions and shown rows, and keeps them
 * current as lines change. A line change runs SatirHesapla, then toplamlariIste, which swaps that
 * one line's stored share in the running sums or, when the shares are stale, has
 * AltToplamlariHesapla rebuild them. Both ways end in toplamlariYayinla, which fills the public
 * members from the sums and calls the screen. fHesaplaniyor blocks re-entry, and an open
 * TTopluDegisiklik holds the totals back until the outermost batch closes. The document discount
 * writes rates into the lines and goes through the same path, while the printout tables are built
 * on request straight from the lines.
 */
#include "modules/documents/FaturaToplamlari.h"

#include "core/lib/Donusumler.h"
#include "platform/types/ScopeGuard.h"

#include <algorithm>
#include <cmath>

namespace FaturaToplamlari {

using FaturaSatiri::Kurus;
using FaturaSatiri::KurusaCevir;

// The position carries meaning: entry k is written from Y[k] or D[k] in toplamlariYayinla, so the
// three lists must keep one order. The texts are also the keys by which AltToplamYaz and
// AltToplamOku find a row.
const std::array<QString, 9> AltToplamAdlari = {
    QStringLiteral("Toplam Tutar"),  QStringLiteral("İndirim"), QStringLiteral("Ara Toplam"),
    QStringLiteral("KDV Tevkifatı"), QStringLiteral("Stopaj"),  QStringLiteral("ÖTV"),
    QStringLiteral("Özel İletişim"), QStringLiteral("K.D.V."),  QStringLiteral("Genel Toplam"),
};

namespace {

// Makes a value usable as a divisor. An exact 0 becomes one whole unit, and other values, negative
// ones too, pass unchanged. It serves the exchange rates and also the base of the discount rate.
Currency sifirsaBir(Currency k) {
    return k.raw() == 0 ? Currency(1) : k;
}

// Adds a line's base and tax to the row of its rate, made at the end when the rate is new.
void VergiToplaminaEkle(std::vector<TVergiToplamSatiri>& Toplamlar, Currency Oran, Currency Matrah,
                        Currency Tutar, Currency MatrahDoviz, Currency TutarDoviz) {
    // A linear search over a vector, not a map, keeps the rows in the order in which the rates
    // first appear on the lines.
    auto it = std::find_if(Toplamlar.begin(), Toplamlar.end(),
                           [&](const TVergiToplamSatiri& r) { return r.Oran == Oran; });
    if (it == Toplamlar.end()) {
        TVergiToplamSatiri yeni;
        yeni.Oran = Oran;
        // The insertion may move the vector's storage, so the iterator must be taken from its
        // result before the sums below use it.
        it = Toplamlar.insert(it, yeni);
    }
    it->Matrah += Matrah;
    it->Tutar += Tutar;
    it->TutarDoviz += TutarDoviz;
    it->MatrahDoviz += MatrahDoviz;
}

} // namespace

// Makes the nine rows with zero amounts. AltToplamYaz only fills rows that exist, so they have to
// be here before the first totals.
TFaturaHesabi::TFaturaHesabi(TSatirHesapOkuyucu* Okuyucu) : fOkuyucu(Okuyucu) {
    for (const QString& adi : AltToplamAdlari)
        memAltToplamlar.push_back({adi, {}, {}, {}});
}

// Remembers how many exceptions are in flight at the start. The destructor compares against that
// count, so a batch opened while another error is already unwinding can still tell its own failure
// from the older one.
TFaturaHesabi::TTopluDegisiklik::TTopluDegisiklik(TFaturaHesabi& Hesap)
    : fHesap(Hesap), fHatalar(std::uncaught_exceptions()) {
    ++fHesap.fTopluDerinlik;
}

TFaturaHesabi::TTopluDegisiklik::~TTopluDegisiklik() noexcept(false) {
    // An inner batch only lowers the depth and leaves the request standing, so with two nested
    // batches the totals are taken once, when the depth goes from 1 to 0. A batch in which nothing
    // asked for totals ends without any.
    if (--fHesap.fTopluDerinlik > 0 || !fHesap.fToplamBekliyor) return;
    fHesap.fToplamBekliyor = false;
    // Left by an error: the lines' shares are taken again at the next totals.
    if (std::uncaught_exceptions() > fHatalar) {
        fHesap.fPaylarGecerli = false;
        return;
    }
    // Many lines changed: the totals are taken again from every line.
    fHesap.AltToplamlariHesapla();
}

// Decides how the totals follow a change of line Satir: postponed in a batch, skipped while a
// stored document opens, rebuilt when the shares are stale, otherwise corrected by this one line.
// Satir must be a valid index, which SatirHesapla has checked.
void TFaturaHesabi::toplamlariIste(int Satir) {
    if (fTopluDerinlik > 0) {
        // The line number is not kept, because the end of the batch reads all lines again.
        fToplamBekliyor = true;
        return;
    }
    if (EskiKayitAciliyor) {
        fPaylarGecerli = false; // the line changed without its share
        return;
    }
    if (!paylarGecerli()) {
        AltToplamlariHesapla();
        return;
    }
    // Only this line's share changes: take its old share away and add the new one.
    fHesaplaniyor = true;
    // The guard lowers the flag on an exception too; left raised, it would make later calls of
    // SatirHesapla and AltToplamlariHesapla return without doing anything.
    TScopeGuard bitir([this] { fHesaplaniyor = false; });
    fPaylarGecerli = false; // until the share is in place
    TSatirPayi yeni = satirPayi(Satirlar[size_t(Satir)]);
    // The stored share is taken away, not one computed now, since the line already holds its new
    // values. With a total of 500 and a line going from 100 to 120, the sum goes 500, 400, 520.
    payEkle(fPaylar[size_t(Satir)], -1);
    payEkle(yeni, 1);
    fPaylar[size_t(Satir)] = std::move(yeni);
    fPaylarGecerli = true;
    toplamlariYayinla();
}

// The shares hold converted amounts, so they are stale as soon as a currency or rate of the header
// differs from the copy taken at the last full totals. A differing number of lines makes them
// stale as well.
bool TFaturaHesabi::paylarGecerli() const {
    return fPaylarGecerli && fPaylar.size() == Satirlar.size() &&
           fPayBelgesi.aOrjinalDoviz == Belge.aOrjinalDoviz && fPayBelgesi.aDovizCinsi == Belge.aDovizCinsi &&
           fPayBelgesi.aDovizKuru == Belge.aDovizKuru &&
           fPayBelgesi.aDovizCinsiRapor == Belge.aDovizCinsiRapor &&
           fPayBelgesi.aDovizKuruRapor == Belge.aDovizKuruRapor;
}

// Collects what one line contributes without touching any sum. The amounts pass through Kurus
// here, line by line, so the document's totals are sums of already rounded amounts.
TFaturaHesabi::TSatirPayi TFaturaHesabi::satirPayi(const TSatirHucreleri& s) const {
    TSatirBilgisi b;
    FaturaSatiri::SatirTutarlariOku(s, Belge, b);
    TSatirPayi p;
    // The order is a contract with alanlar in toplamlariYayinla: index k must mean the same amount
    // in both. All entries have the same type, so a swap would compile and put amounts under the
    // wrong names.
    const Currency v[27] = {
        b.YToplam, b.YIndirim,     b.YAraToplam,      b.YOTV,    b.YStopaj,      b.YBedelsizToplam,
        b.YKDV,    b.YKDVTevkifat, b.YOzelIletisim,   b.DToplam, b.DIndirim,     b.DAraToplam,
        b.DOTV,    b.DStopaj,      b.DBedelsizToplam, b.DKDV,    b.DKDVTevkifat, b.DOzelIletisim,
        b.RToplam, b.RIndirim,     b.RAraToplam,      b.ROTV,    b.RStopaj,      b.RBedelsizToplam,
        b.RKDV,    b.RKDVTevkifat, b.ROzelIletisim};
    for (size_t k = 0; k < 27; ++k)
        p.Tutarlar[k] = Kurus(v[k]);
    // A whole quantity such as 3 is taken as it is; only one with a fraction, such as 2.345, goes
    // through TutarYuvarla.
    p.Miktar = Currency::fromDouble(std::trunc(b.Miktar) == b.Miktar ? b.Miktar
                                                                     : Donusumler::TutarYuvarla(b.Miktar));
    p.KDVOrani = b.KDVOrani;
    p.Matrah = Kurus(b.AraToplam);
    p.KDV = Kurus(b.KDV);
    p.DMatrah = Kurus(b.DAraToplam);
    p.DKDV = Kurus(b.DKDV);
    p.OTVKodu = s.grOTVVergiTuru;
    p.OTVOrani = b.OTVOrani;
    p.OTV = Kurus(b.OTV);
    p.DOTV = Kurus(b.DOTV);
    p.Birim = s.grBirim;
    // The distribution by unit takes the quantity cell itself, which belongs to the unit named in
    // grBirim, whereas Miktar above feeds the single total in unit 1.
    p.BirimMiktar = Currency::fromDouble(s.grMiktar);
    return p;
}

// Adds a share with Yon 1 and takes it away with -1. Because the same stored share is used both
// times, the subtraction cancels the earlier addition exactly. The distributions have to move
// together with the sums, or the tabs would disagree with the totals.
void TFaturaHesabi::payEkle(const TSatirPayi& p, int Yon) {
    for (size_t k = 0; k < 27; ++k)
        fToplamlar[k] += p.Tutarlar[k] * Yon;
    fMiktarToplam += p.Miktar * Yon;
    KDVDagilimiEkle(p.KDVOrani, p.Matrah, p.KDV, p.DMatrah, p.DKDV, Yon);
    OTVDagilimiEkle(p.OTVKodu, p.OTVOrani, p.Matrah, p.OTV, p.DMatrah, p.DOTV, Yon);
    MiktarDagilimiEkle(p.Birim, p.BirimMiktar, Yon);
}

// ---- lines ---------------------------------------------------------------------------------------

bool TFaturaHesabi::SatirHesapla(int i, TSatirSutunu Sutun) {
    // Returns false during a running calculation, so a cell written by the calculation cannot
    // start another one. An index outside the lines, such as -1 for no selection, is refused the
    // same way.
    if (fHesaplaniyor || i < 0 || i >= int(Satirlar.size())) return false;
    bool hesaplandi = false;
    {
        // The flag covers this block only. It must be down again before toplamlariIste runs,
        // because AltToplamlariHesapla returns at once while it is raised.
        fHesaplaniyor = true;
        TScopeGuard bitir([this] { fHesaplaniyor = false; });
        hesaplandi = FaturaSatiri::SatirHesapla(Satirlar[size_t(i)], Sutun, Belge, fOkuyucu);
    }
    if (hesaplandi) toplamlariIste(i);
    return hesaplandi;
}

bool TFaturaHesabi::BirimDegistir(int i, const QString& Ad) {
    if (fHesaplaniyor || i < 0 || i >= int(Satirlar.size())) return false;
    // When the unit change is refused, the line and the totals stay untouched. Otherwise the line
    // is recalculated as if its price cell had been edited.
    if (!FaturaSatiri::BirimDegistir(Satirlar[size_t(i)], Ad)) return false;
    return SatirHesapla(i, FaturaSatiri::grBirimFiyat);
}

void TFaturaHesabi::KurDegisinceFiyatlariGuncelle(bool TarihVar) {
    if (!TarihVar || EskiKayitAciliyor) return;
    // A document kept in a foreign currency has its line prices left alone, so new totals are
    // enough to bring the converted amounts up to date.
    if (Belge.aOrjinalDoviz != 0) {
        AltToplamlariHesapla();
        return;
    }
    // A rate of 0 is no rate yet: it counts as 1 here too, so the lines keep a price.
    const double kur = sifirsaBir(Belge.aDovizKuru).toDouble();
    // Without the batch each recalculated line would bring its own round of totals and its own
    // call to the screen.
    TTopluDegisiklik toplu(*this);
    for (int i = 0; i < int(Satirlar.size()); ++i) {
        TSatirHucreleri& s = Satirlar[size_t(i)];
        // A price in a currency other than the document's is converted through the reader's
        // lookup, and one in the document's currency by kur: a price of 10 at a rate of 32.5 gives
        // 325. Going through Currency and back trims the double to the digits a Currency holds.
        if (s.grSatirDovizFiyati > 0 && s.grSatirDovizCinsi != Belge.aDovizCinsi)
            s.grBirimFiyat =
                Currency::fromDouble(
                    DovizFiyatindanBirimFiyat(DovizKoduMetni(s.grSatirDovizCinsi), s.grSatirDovizFiyati))
                    .toDouble();
        else if (s.grSatirDovizCinsi >= 1)
            s.grBirimFiyat = Currency::fromDouble(s.grSatirDovizFiyati * kur).toDouble();
        SatirHesapla(i, FaturaSatiri::grMiktar);
    }
    fToplamBekliyor = true; // totalled at the batch's end even without lines
}

void TFaturaHesabi::TumSatirlariHesapla(TSatirSutunu Sutun) {
    TTopluDegisiklik toplu(*this);
    for (int i = 0; i < int(Satirlar.size()); ++i)
        SatirHesapla(i, Sutun);
}

void TFaturaHesabi::SatirBilgisiOku(int i, TSatirBilgisi& Bilgi) const {
    // Unlike SatirHesapla, which answers false, a bad index throws std::out_of_range here because
    // of at().
    FaturaSatiri::SatirBilgisiOku(Satirlar.at(size_t(i)), Belge, Bilgi);
}

double TFaturaHesabi::DovizFiyatindanBirimFiyat(const QString& DovizKodu, double Fiyat) const {
    return FaturaSatiri::DovizFiyatindanBirimFiyat(Belge, fOkuyucu, DovizKodu, Fiyat);
}

double TFaturaHesabi::BirimFiyattanDovizFiyati(const QString& DovizKodu, double BirimFiyat) const {
    return FaturaSatiri::BirimFiyattanDovizFiyati(Belge, fOkuyucu, DovizKodu, BirimFiyat);
}

// The reverse of KurDegisinceFiyatlariGuncelle: the foreign price follows from the unit price. It
// writes the cells only, with no line recalculation and no request for totals.
void TFaturaHesabi::SatirDovizFiyatlariniGuncelle() {
    for (TSatirHucreleri& s : Satirlar)
        s.grSatirDovizFiyati = BirimFiyattanDovizFiyati(DovizKoduMetni(s.grSatirDovizCinsi),
                                                        Currency::fromDouble(s.grBirimFiyat).toDouble());
}

// ---- totals --------------------------------------------------------------------------------------

void TFaturaHesabi::AltToplamlariHesapla() {
    // While a stored document opens or a calculation runs, the call does nothing and the earlier
    // totals stay as they are.
    if (EskiKayitAciliyor || fHesaplaniyor) return;
    fHesaplaniyor = true;
    TScopeGuard bitir([this] { fHesaplaniyor = false; });
    // Stays false until the last line is in, so an error halfway leads the next request to a full
    // rebuild instead of a correction of half-filled sums.
    fPaylarGecerli = false;
    fToplamlar = {};
    fMiktarToplam = Currency();
    fKDVBirikimi.clear();
    fOTVBirikimi.clear();
    fMiktarBirikimi.clear();
    fPaylar.resize(Satirlar.size());
    for (int i = int(Satirlar.size()) - 1; i >= 0; --i) {
        fPaylar[size_t(i)] = satirPayi(Satirlar[size_t(i)]);
        payEkle(fPaylar[size_t(i)], 1);
    }
    // The header is copied together with the shares it was used for; paylarGecerli compares
    // against this copy.
    fPayBelgesi = Belge;
    fPaylarGecerli = true;
    toplamlariYayinla();
}

// Rebuilds the public totals, tables and rows from the running sums. Both callers still hold
// fHesaplaniyor here, so a screen that reacts by calling SatirHesapla or AltToplamlariHesapla
// cannot start a nested calculation.
void TFaturaHesabi::toplamlariYayinla() {
    TAltToplamlar& t = AltToplamlar;
    t = TAltToplamlar();

    const Currency K = sifirsaBir(Belge.aDovizKuru), RK = sifirsaBir(Belge.aDovizKuruRapor);
    const Currency bir(1);
    const bool dovizli = Belge.aOrjinalDoviz != 0;
    t.DovizKuru = K;
    t.DovizKuruRapor = RK;
    t.KasaTutar = aKasaTutar;
    t.BankaTutar = aBankaTutar;
    if (dovizli) {
        t.YKasaTutar = KurusaCevir(t.KasaTutar, K, bir);
        t.YBankaTutar = KurusaCevir(t.BankaTutar, K, bir);
        t.DKasaTutar = t.KasaTutar;
        t.DBankaTutar = t.BankaTutar;
    } else {
        t.YKasaTutar = t.KasaTutar;
        t.YBankaTutar = t.BankaTutar;
        // The payments are typed in the document's own currency, so here they are local and the
        // foreign view is divided out: 3250 at a rate of 32.5 gives 100.
        t.DKasaTutar = t.KasaTutar / K;
        t.DBankaTutar = t.BankaTutar / K;
    }
    // RK is 1 when the rate is 0, and dividing by it would show local amounts as report currency.
    // The flag makes the report amounts 0 instead.
    const bool raporKuruYok = Belge.RaporKuruYok();
    t.RKasaTutar = raporKuruYok ? Currency() : t.YKasaTutar / RK;
    t.RBankaTutar = raporKuruYok ? Currency() : t.YBankaTutar / RK;

    // Index k names the field that receives entry k of the shares, in the order set by satirPayi.
    Currency TAltToplamlar::*const alanlar[27] = {
        &TAltToplamlar::YToplam, &TAltToplamlar::YIndirim,     &TAltToplamlar::YAraToplam,
        &TAltToplamlar::YOTV,    &TAltToplamlar::YStopaj,      &TAltToplamlar::YBedelsizToplam,
        &TAltToplamlar::YKDV,    &TAltToplamlar::YKDVTevkifat, &TAltToplamlar::YOzelIletisim,
        &TAltToplamlar::DToplam, &TAltToplamlar::DIndirim,     &TAltToplamlar::DAraToplam,
        &TAltToplamlar::DOTV,    &TAltToplamlar::DStopaj,      &TAltToplamlar::DBedelsizToplam,
        &TAltToplamlar::DKDV,    &TAltToplamlar::DKDVTevkifat, &TAltToplamlar::DOzelIletisim,
        &TAltToplamlar::RToplam, &TAltToplamlar::RIndirim,     &TAltToplamlar::RAraToplam,
        &TAltToplamlar::ROTV,    &TAltToplamlar::RStopaj,      &TAltToplamlar::RBedelsizToplam,
        &TAltToplamlar::RKDV,    &TAltToplamlar::RKDVTevkifat, &TAltToplamlar::ROzelIletisim};
    for (size_t k = 0; k < 27; ++k)
        t.*alanlar[k] = fToplamlar[k];
    t.MiktarToplam = fMiktarToplam.toDouble();

    // The distributions, completed in the currency the document is not kept in.
    const auto dovizliTamamla = [&](Currency& Matrah, Currency& Vergi, Currency& MatrahDoviz,
                                    Currency& VergiDoviz) {
        // Only the side in the document's currency is taken from the sums. The other side is
        // overwritten by converting the summed figure, so a row's two amounts fit each other at
        // the document rate.
        if (dovizli) {
            Matrah = KurusaCevir(MatrahDoviz, K, bir);
            Vergi = KurusaCevir(VergiDoviz, K, bir);
        } else {
            MatrahDoviz = KurusaCevir(Matrah, bir, K);
            VergiDoviz = KurusaCevir(Vergi, bir, K);
        }
    };
    // The table is emptied and filled anew, so a rate whose last line has gone disappears with its
    // entry in the map.
    memKDVDagilimi.clear();
    for (const auto& [oran, b] : fKDVBirikimi) {
        TKDVDagilimSatiri r;
        r.Oran = oran;
        r.Matrah = b.Matrah;
        r.KDV = b.Vergi;
        r.Matrah_Doviz = b.MatrahDoviz;
        r.KDV_Doviz = b.VergiDoviz;
        dovizliTamamla(r.Matrah, r.KDV, r.Matrah_Doviz, r.KDV_Doviz);
        memKDVDagilimi.push_back(r);
    }
    memOTVDagilimi.clear();
    for (const auto& [anahtar, b] : fOTVBirikimi) {
        TOTVDagilimSatiri r;
        r.Kod = anahtar.first;
        r.Oran = anahtar.second;
        r.Matrah = b.Matrah;
        r.OTV = b.Vergi;
        r.Matrah_Doviz = b.MatrahDoviz;
        r.OTV_Doviz = b.VergiDoviz;
        dovizliTamamla(r.Matrah, r.OTV, r.Matrah_Doviz, r.OTV_Doviz);
        memOTVDagilimi.push_back(r);
    }
    memMiktarDagilimi.clear();
    for (const auto& [birim, b] : fMiktarBirikimi)
        memMiktarDagilimi.push_back({birim, b.Miktar.toDouble()});

    // The sum starts from AraToplam, adds the taxes and takes off the two withholdings; for
    // example 1000 + 180 - 90 gives 1090. Each view is added up from its own parts, so
    // DGenelToplam is not YGenelToplam converted.
    t.YGenelToplam = Kurus(t.YAraToplam + t.YKDV + t.YOTV + t.YOzelIletisim - (t.YKDVTevkifat + t.YStopaj));
    t.DGenelToplam = Kurus(t.DAraToplam + t.DKDV + t.DOTV + t.DOzelIletisim - (t.DKDVTevkifat + t.DStopaj));
    t.RGenelToplam = Kurus(t.RAraToplam + t.RKDV + t.ROTV + t.ROzelIletisim - (t.RKDVTevkifat + t.RStopaj));

    // The shown rows come from the totals of the document's own currency.
    const Currency TAltToplamlar::*const Y[9] = {
        &TAltToplamlar::YToplam,       &TAltToplamlar::YIndirim, &TAltToplamlar::YAraToplam,
        &TAltToplamlar::YKDVTevkifat,  &TAltToplamlar::YStopaj,  &TAltToplamlar::YOTV,
        &TAltToplamlar::YOzelIletisim, &TAltToplamlar::YKDV,     &TAltToplamlar::YGenelToplam};
    const Currency TAltToplamlar::*const D[9] = {
        &TAltToplamlar::DToplam,       &TAltToplamlar::DIndirim, &TAltToplamlar::DAraToplam,
        &TAltToplamlar::DKDVTevkifat,  &TAltToplamlar::DStopaj,  &TAltToplamlar::DOTV,
        &TAltToplamlar::DOzelIletisim, &TAltToplamlar::DKDV,     &TAltToplamlar::DGenelToplam};
    for (int k = 0; k < 9; ++k) {
        if (dovizli) {
            // On a foreign currency document the local and report amounts are derived from the
            // document total: 100 at a rate of 32.5 is 3250 local, and at a report rate of 40 that
            // is 81.25. The local figure in the row can therefore differ from YToplam and its like
            // by rounding.
            const Currency d = Kurus(t.*D[k]);
            const Currency tl = KurusaCevir(d, K, bir);
            AltToplamYaz(AltToplamAdlari[size_t(k)], raporKuruYok ? Currency() : KurusaCevir(tl, bir, RK), d,
                         tl);
        } else {
            const Currency y = Kurus(t.*Y[k]);
            AltToplamYaz(AltToplamAdlari[size_t(k)], raporKuruYok ? Currency() : KurusaCevir(y, bir, RK),
                         KurusaCevir(y, bir, K), y);
        }
    }
    // Called last, when totals, tables and rows agree with each other. The test is needed because
    // calling an empty std::function throws.
    if (OnToplamlarDegisti) OnToplamlarDegisti();
}

void TFaturaHesabi::AltToplamYaz(const QString& Adi, std::optional<Currency> RaporDoviz,
                                 std::optional<Currency> Doviz, std::optional<Currency> TL) {
    auto it = std::find_if(memAltToplamlar.begin(), memAltToplamlar.end(),
                           [&](const TAltToplamSatiri& r) { return r.Adi == Adi; });
    // A name without a row is ignored; rows are not added here.
    if (it == memAltToplamlar.end()) return;
    if (RaporDoviz) it->RaporDoviz = Kurus(*RaporDoviz);
    if (Doviz) it->Doviz = Kurus(*Doviz);
    if (TL) it->TL = Kurus(*TL);
}

void TFaturaHesabi::AltToplamOku(const QString& Adi, Currency& RaporDoviz, Currency& Doviz,
                                 Currency& TL) const {
    RaporDoviz = Doviz = TL = Currency();
    for (const TAltToplamSatiri& r : memAltToplamlar)
        if (r.Adi == Adi) {
            RaporDoviz = r.RaporDoviz;
            Doviz = r.Doviz;
            TL = r.TL;
            return;
        }
}

// Reads the shown row, not AltToplamlar, so it gives the amount of the last totals or of a later
// AltToplamYaz. The literal must stay equal to the last entry of AltToplamAdlari.
Currency TFaturaHesabi::GenelToplamTutari() const {
    Currency rapor, doviz, tl;
    AltToplamOku(QStringLiteral("Genel Toplam"), rapor, doviz, tl);
    return Belge.aOrjinalDoviz != 0 ? doviz : tl;
}

// Adet counts the lines at this rate and decides whether the row lives. A rate whose amounts are
// all 0 keeps its row while a line uses it, and with two lines the row goes only when the second
// is taken away.
void TFaturaHesabi::KDVDagilimiEkle(Currency Oran, Currency Matrah, Currency KDV, Currency MatrahDoviz,
                                    Currency KDVDoviz, int Yon) {
    TDagilimBirikimi& b = fKDVBirikimi[Oran];
    b.Adet += Yon;
    b.Matrah += Kurus(Matrah) * Yon;
    b.Vergi += Kurus(KDV) * Yon;
    b.MatrahDoviz += Kurus(MatrahDoviz) * Yon;
    b.VergiDoviz += Kurus(KDVDoviz) * Yon;
    // Erasing ends the life of the entry b refers to, so this has to remain the last step.
    if (b.Adet <= 0) fKDVBirikimi.erase(Oran);
}

void TFaturaHesabi::OTVDagilimiEkle(const QString& Kod, Currency Oran, Currency Matrah, Currency OTV,
                                    Currency MatrahDoviz, Currency OTVDoviz, int Yon) {
    // Code and rate form the key together: one code at two rates makes two rows. Lines with a rate
    // of 0 are entered as well, unlike in OTVToplamlariHazirla.
    const std::pair<QString, Currency> anahtar(Kod, Oran);
    TDagilimBirikimi& b = fOTVBirikimi[anahtar];
    b.Adet += Yon;
    b.Matrah += Kurus(Matrah) * Yon;
    b.Vergi += Kurus(OTV) * Yon;
    b.MatrahDoviz += Kurus(MatrahDoviz) * Yon;
    b.VergiDoviz += Kurus(OTVDoviz) * Yon;
    if (b.Adet <= 0) fOTVBirikimi.erase(anahtar);
}

void TFaturaHesabi::MiktarDagilimiEkle(const QString& Birim, Currency Miktar, int Yon) {
    // The name is normalised before the lookup, both when adding and when taking away, so
    // spellings that differ only in case share one row and a share finds the entry it was added
    // to.
    const QString birim = Donusumler::IlkHarfleriBuyut(Birim);
    TMiktarBirikimi& b = fMiktarBirikimi[birim];
    b.Adet += Yon;
    b.Miktar += Miktar * Yon;
    if (b.Adet <= 0) fMiktarBirikimi.erase(birim);
}

// Reads the lines afresh and uses neither the stored shares nor the running sums. The totals do
// not refresh these tables, so this has to run again after a change before they are used.
void TFaturaHesabi::KDVToplamlariHazirla() {
    memKDVToplam.clear();
    TSatirBilgisi b;
    for (const TSatirHucreleri& s : Satirlar) {
        FaturaSatiri::SatirTutarlariOku(s, Belge, b);
        VergiToplaminaEkle(memKDVToplam, b.KDVOrani, b.YAraToplam, b.YKDV, b.DAraToplam, b.DKDV);
    }
    memKDVOranDagilimi.clear();
    // The four fields of each rate the table has.
    using D = TKDVOranDagilimSatiri;
    static constexpr struct {
        int Oran;
        Currency D::*Matrah;
        Currency D::*KDV;
        Currency D::*DovizMatrah;
        Currency D::*DovizKDV;
    } kOranAlanlari[] = {
        {1, &D::Matrah1, &D::KDV1, &D::DovizMatrah1, &D::DovizKDV1},
        {8, &D::Matrah8, &D::KDV8, &D::DovizMatrah8, &D::DovizKDV8},
        {18, &D::Matrah18, &D::KDV18, &D::DovizMatrah18, &D::DovizKDV18},
    };
    // Each rate found in kOranAlanlari gives one row with just its own four fields filled. A rate
    // without an entry there, such as 0, stays in memKDVToplam but gets no row here.
    for (const TVergiToplamSatiri& r : memKDVToplam)
        for (const auto& a : kOranAlanlari)
            if (r.Oran == Currency(a.Oran)) {
                D d;
                d.*a.Matrah = r.Matrah;
                d.*a.KDV = r.Tutar;
                d.*a.DovizMatrah = r.MatrahDoviz;
                d.*a.DovizKDV = r.TutarDoviz;
                memKDVOranDagilimi.push_back(d);
            }
}

void TFaturaHesabi::OTVToplamlariHazirla() {
    memOTVToplam.clear();
    TSatirBilgisi b;
    for (const TSatirHucreleri& s : Satirlar) {
        FaturaSatiri::SatirTutarlariOku(s, Belge, b);
        // Lines without ÖTV are left out, so their base does not produce a row at rate 0.
        if (!(b.OTVOrani > Currency())) continue;
        VergiToplaminaEkle(memOTVToplam, b.OTVOrani, b.YAraToplam, b.YOTV, b.DAraToplam, b.DOTV);
    }
}

// ---- document discount ---------------------------------------------------------------------------

void TFaturaHesabi::GenelIndirimOraniDegisti(int n) {
    // fIskontoHesaplaniyor stops the rate and amount editors from setting each other off while
    // either one is being spread over the lines.
    if (n < 0 || n > 7 || fIskontoHesaplaniyor || EskiKayitAciliyor || DonusumdenAcildi) return;
    {
        fIskontoHesaplaniyor = true;
        TScopeGuard bitir([this] { fIskontoHesaplaniyor = false; });
        aISKtutar.reset();
        // Declared after the guard and so destroyed before it: the batch's totals and the call to
        // the screen still run with fIskontoHesaplaniyor raised.
        TTopluDegisiklik toplu(*this);
        // An emptied editor counts as a rate of 0 and so removes this discount from the lines.
        const Currency oran = aIskOran[size_t(n)].value_or(Currency());
        for (int i = 0; i < int(Satirlar.size()); ++i) {
            Satirlar[size_t(i)].grIskOran[size_t(n)] = oran;
            SatirHesapla(i, FaturaSatiri::grIskOran);
        }
    }
    DipIskontoGirildi = true;
}

void TFaturaHesabi::GenelIndirimTutariDegisti() {
    if (fIskontoHesaplaniyor || EskiKayitAciliyor) return;
    fIskontoHesaplaniyor = true;
    TScopeGuard bitir([this] { fIskontoHesaplaniyor = false; });
    for (int k = 1; k < 8; ++k)
        aIskOran[size_t(k)].reset();
    // The base is read from AltToplamlar just below, so the totals must first be brought up to the
    // present lines.
    AltToplamlariHesapla();
    const Currency tutar = aISKtutar.value_or(Currency());
    const Currency matrah = Belge.aOrjinalDoviz != 0 ? AltToplamlar.DToplam : AltToplamlar.YToplam;
    // The rate is the typed amount as a percentage of the base, worked out on raw values: 50 on
    // 1000 gives 5. Multiplying by 100 and Scale before dividing keeps the decimals, and the
    // 128-bit product keeps large amounts from overflowing.
    const Currency oran = Currency::fromRaw(
        roundDivHalfEven(__int128(tutar.raw()) * 100 * Currency::Scale, sifirsaBir(matrah).raw()));
    aIskOran[0] = oran;
    {
        TTopluDegisiklik toplu(*this);
        for (int i = 0; i < int(Satirlar.size()); ++i) {
            TSatirHucreleri& s = Satirlar[size_t(i)];
            s.grIskOran[0] = oran;
            for (int k = 1; k < 8; ++k)
                s.grIskOran[size_t(k)] = Currency();
            SatirHesapla(i, FaturaSatiri::grIskOran);
        }
        // Each line's share is rounded on its own; what the shares miss of the typed amount goes
        // to the line of the largest gross, so the document's discount is the amount typed.
        Currency dagitilan;
        int enBuyuk = -1;
        for (int i = 0; i < int(Satirlar.size()); ++i) {
            const TSatirHucreleri& s = Satirlar[size_t(i)];
            // The amounts are added up from the lines themselves, because AltToplamlar does not
            // change while the batch is open.
            dagitilan += s.grIskTutar;
            // Lines with a gross of 0 cannot take the difference. Sizes are compared without sign,
            // so a large negative line counts too, and the first of equal lines wins.
            if (s.grToplam.raw() != 0 &&
                (enBuyuk < 0 ||
                 std::llabs(s.grToplam.raw()) > std::llabs(Satirlar[size_t(enBuyuk)].grToplam.raw())))
                enBuyuk = i;
        }
        // If 100 was typed and three lines took 33.33 each, dagitilan is 99.99 and fark 0.01. It
        // can be negative when the shares came out too high.
        const Currency fark = Kurus(tutar) - dagitilan;
        if (fark.raw() != 0 && enBuyuk >= 0) {
            Satirlar[size_t(enBuyuk)].grIskTutar += fark;
            // The amount, not the rate, is named as the changed cell here, since the correction
            // was made to grIskTutar.
            SatirHesapla(enBuyuk, FaturaSatiri::grIskTutar);
        }
    } // the batch's end totals the document again
}

// Works from the lines to the editor, the opposite way to GenelIndirimOraniDegisti, and changes no
// line. Rates of 10, 0 and 20 show as 15, because the zero is not counted.
void TFaturaHesabi::GenelIndirimOraniGuncelle(int n) {
    if (n < 0 || n > 7) return;
    Currency toplam;
    int adet = 0;
    for (const TSatirHucreleri& s : Satirlar) {
        const Currency o = s.grIskOran[size_t(n)];
        toplam += o;
        if (o.raw() != 0) ++adet;
    }
    const Currency ortalama = adet > 0 ? toplam / Currency(adet) : Currency();
    // An average of 0, also when no line has a rate, empties the editor instead of showing 0.
    if (ortalama.raw() != 0)
        aIskOran[size_t(n)] = ortalama;
    else
        aIskOran[size_t(n)].reset();
}

void TFaturaHesabi::GenelIndirimOranlariniGuncelle() {
    for (int n = 0; n < 8; ++n)
        GenelIndirimOraniGuncelle(n);
}

} // namespace FaturaToplamlari
