/*
 * Builds a firm's chart of accounts in memory, with names, account types and period balances, and
 * looks up, adds and deletes accounts. Hazirla drives the work in a fixed order: the built-in
 * accounts, the firm's rows over them, sorting, the index by main-account number, English names,
 * balances, and last the types and the totals of the parents. The steps share fSecenekler,
 * fHesapListesi and HesapIndeks. Balances come from the kept totals where these can answer,
 * otherwise from the journal lines. Sil and Kaydet work on the database instead of the list.
 */
#include "modules/ledger/MuhasebeHesapPlani.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/TohumVerisi.h"
#include "modules/ledger/HesapKodlari.h"
#include "modules/ledger/HesapToplamlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"

#include <QDebug>
#include <QHash>
#include <algorithm>

namespace MuhasebeHesapPlani {

namespace {

constexpr int KisaKodUzunlugu = 3; // classes, groups and ledger accounts

bool KisaKod(const QString& Kod) {
    return Kod.size() < KisaKodUzunlugu;
}

// The parent in the chart's sense: the code without its last blank-separated word.
QString BoslukluUst(const QString& Kod) {
    return Donusumler::SonKelimesizMetin(Kod);
}

QString TirnakliKod(const QString& Kod) {
    return u'"' + Kod + u'"';
}

const QString kHesapSilBasligi = QStringLiteral("HESAP SİL");

} // namespace

// ---- TMuhasebeHesapKodu ---------------------------------------------------------------------

void TMuhasebeHesapKodu::Assign(const TMuhasebeHesapKodu& Kaynak) {
    if (&Kaynak == this) return;
    // Bulundu stays with the target: the member-wise copy below would overwrite it, so it is kept
    // aside and put back.
    const bool bulundu = Bulundu;
    *this = Kaynak;
    Bulundu = bulundu;
}

// HesapKodu is a field that can be assigned directly, so the cache remembers the code it was made
// from and is renewed once the two differ. HesapBul calls this for every row it passes, and the
// cache spares it the repeated conversion.
const QString& TMuhasebeHesapKodu::BuyukKod() const {
    if (fBuyukKodKaynagi != HesapKodu || (fBuyukKod.isEmpty() && !HesapKodu.isEmpty())) {
        fBuyukKodKaynagi = HesapKodu;
        fBuyukKod = Donusumler::BuyukHarfTR(HesapKodu);
    }
    return fBuyukKod;
}

QString TMuhasebeHesapKodu::UstHesap() const {
    QStringList k = Donusumler::KelimelereAyir(HesapKodu);
    if (k.size() < 2) return QString();
    k.removeLast();
    return k.join(u' ');
}

// "9/10" is split into 9 and 10 and gives 0.9. An empty rate, one without a separator and one with
// a zero divisor give 0.
double TMuhasebeHesapKodu::KDVTevkifatOrani_Carpan() const {
    if (KDVTevkifatOrani.trimmed().isEmpty()) return 0.0;
    const QStringList p = Donusumler::MetniParcala(KDVTevkifatOrani, QStringLiteral("/\\-"), true);
    if (p.size() < 2) return 0.0;
    const double bolen = double(Cevirmeler::MetniSayiyaCevir(p[1]));
    if (bolen == 0.0) return 0.0; // no factor rather than an infinite one
    return double(Cevirmeler::MetniSayiyaCevir(p[0])) / bolen;
}

// At most one of the two balances is above zero: debit 150 and credit 100 give a debit balance of
// 50 and a credit balance of 0, and equal sides give 0 in both.
Currency TMuhasebeHesapKodu::BorcBakiye() const {
    return Borc > Alacak ? Borc - Alacak : Currency();
}
Currency TMuhasebeHesapKodu::AlacakBakiye() const {
    return Alacak > Borc ? Alacak - Borc : Currency();
}
Currency TMuhasebeHesapKodu::BorcBakiyeMiktar() const {
    return BorcMiktar > AlacakMiktar ? BorcMiktar - AlacakMiktar : Currency();
}
Currency TMuhasebeHesapKodu::AlacakBakiyeMiktar() const {
    return AlacakMiktar > BorcMiktar ? AlacakMiktar - BorcMiktar : Currency();
}

bool TMuhasebeHesapKodu::AltHesabiVar(const QString&, int) const {
    try {
        auto q = Kitaplik::AnaSorguCalistir(
            QStringLiteral("SELECT FIRST 2 ID, KOD FROM HESAPPLANI WHERE KOD STARTING WITH :KOD_ALT"),
            {{"KOD_ALT", Variant(HesapKodlari::AltHesapOneki(Donusumler::BuyukHarfTR(HesapKodu)))}});
        return q->SatirVar();
    } catch (...) {
        return true; // unknown: the account is not deleted
    }
}

// Looks for a journal line on exactly this code, whatever its amounts are, so an account whose
// lines cancel out still counts as used.
bool TMuhasebeHesapKodu::YekunIceriyor(const QString&, int) const {
    auto q =
        Kitaplik::AnaSorguCalistir(QStringLiteral("SELECT FIRST 1 1 FROM MUHFISI WHERE HESAP_KODU = :KOD"),
                                   {{"KOD", Variant(HesapKodu)}});
    return q->SatirVar();
}

// Each check must pass before the DELETE runs: the code is filled, the account exists, it has no
// sub-accounts and no journal lines. The first one that fails decides the result; MesajGoster only
// governs the messages.
TMuhasebeHesapKoduSilmeSonucu TMuhasebeHesapKodu::Sil(bool MesajGoster, const QString& FirmaKodu, int Yil) {
    if (HesapKodu.trimmed().isEmpty()) return mhssHesapBulunamadi;
    if (!HesapKodlari::HesapVarMi(HesapKodu)) return mhssHesapBulunamadi;
    if (AltHesabiVar(FirmaKodu, Yil)) {
        if (MesajGoster)
            Kitaplik::Bildir(TirnakliKod(HesapKodu) +
                                 QStringLiteral(" hesabı alt hesap içeriyor. Hesap silme işlemi başarısız."),
                             kHesapSilBasligi);
        return mhssAltHesabiVar;
    }
    if (YekunIceriyor(FirmaKodu, Yil)) {
        if (MesajGoster)
            Kitaplik::Bildir(TirnakliKod(HesapKodu) +
                                 QStringLiteral(" hesabı yekün içermektedir. Hesap silme işlemi başarısız."),
                             kHesapSilBasligi);
        return mhssYekunIceriyor;
    }
    try {
        auto q = Kitaplik::AnaSorguCalistir(QStringLiteral("DELETE FROM HESAPPLANI WHERE KOD = :KOD"),
                                            {{"KOD", Variant(HesapKodu)}}, true);
        q->Onayla();
        return mhssBasarili;
    } catch (const fb::FbError&) {
        if (MesajGoster)
            Kitaplik::Bildir(
                TirnakliKod(HesapKodu) +
                    QStringLiteral(" hesabı silinirken hata oluştu. Hesap silme işlemi başarısız."),
                kHesapSilBasligi);
        return mhssHataOlustu;
    }
}

// Missing parents are opened from the top down by recursion. With only "120" in the chart, saving
// "120 01 005" first saves "120 01" under the placeholder name and then the code itself. Each step
// drops a word, and a one-word code has no parent, so the recursion ends. An existing account
// gives false and keeps its name.
bool TMuhasebeHesapKodu::Kaydet(const QString& FirmaKodu, int Yil, bool UstHesabiOtomatikAc) {
    if (HesapKodlari::HesapVarMi(HesapKodu)) return false;
    const QString ust = BoslukluUst(HesapKodu);
    bool ustVar = ust.trimmed().isEmpty() || HesapKodlari::HesapVarMi(ust);
    if (!ustVar && UstHesabiOtomatikAc) {
        TMuhasebeHesapKodu u;
        u.HesapKodu = UstHesap();
        u.HesapAdi = QStringLiteral("TANIMLANMAMIŞ HESAP !");
        u.Kaydet(FirmaKodu, Yil, true);
        ustVar = true;
    }
    if (!ustVar) return false;
    return HesapKodlari::HesapPlaninaEkle(HesapKodu, HesapAdi);
}

// ---- TMuhHesapPlaniListe --------------------------------------------------------------------

TMuhasebeHesapKodu& TMuhHesapPlaniListe::Add() {
    // Each account is a heap object of its own, so references and pointers to it survive growth
    // and sorting of the list and end with Clear.
    Liste.push_back(std::make_unique<TMuhasebeHesapKodu>());
    return *Liste.back();
}

void TMuhHesapPlaniListe::Clear() {
    while (!Liste.empty())
        Liste.pop_back();
}

TMuhasebeHesapKodu& TMuhHesapPlaniListe::Ekle(TMuhHesapPlaniTabloKodu TabloKodu,
                                              TMuhHesapPlaniTabloHesapTuru TabloHesapTuru,
                                              const THesapPlaniHesapTuru& HesapTuru,
                                              TMuhHesapPlaniHesapYonu HesapYonu, const QString& BeyanKodu,
                                              const QString& MaddeNo, const QString& HesapKodu,
                                              const QString& HesapAdi, const QString& KDVIslemTuruKodu,
                                              const QString& KDVHesapKodu, double KDVOrani,
                                              const QString& KDVTevkifatOrani, const QString& Dil_Ingilizce) {
    TMuhasebeHesapKodu& h = Add();
    h.TabloKodu = TabloKodu;
    h.TabloHesapTuru = TabloHesapTuru;
    h.HesapTuru = HesapTuru;
    h.HesapYonu = HesapYonu;
    h.BeyanKodu = BeyanKodu;
    h.MaddeNo = MaddeNo;
    h.HesapKodu = HesapKodu;
    h.HesapAdi = HesapAdi;
    h.KDVTurKodu = KDVIslemTuruKodu;
    h.KDVHesapKodu = KDVHesapKodu;
    h.KDVOrani = KDVOrani;
    h.KDVTevkifatOrani = KDVTevkifatOrani;
    h.HesapAdi_Ingilizce = Dil_Ingilizce;
    return h;
}

// Stable, so rows with equal codes keep the order they were added in. Positions change here, so
// HesapIndeks has to be built after it.
void TMuhHesapPlaniListe::Sirala() {
    std::stable_sort(Liste.begin(), Liste.end(), [](const auto& a, const auto& b) {
        return HesapKodlari::HesapKoduOnce(a->HesapKodu, b->HesapKodu);
    });
}

// ---- The built-in chart ---------------------------------------------------------------------

bool SatirTuruAlanlari(int Tur, TMuhHesapPlaniTabloKodu& TabloKodu,
                       TMuhHesapPlaniTabloHesapTuru& TabloHesapTuru, TMuhHesapPlaniHesapYonu& HesapYonu) {
    struct TAlanlar {
        TMuhHesapPlaniTabloKodu T;
        TMuhHesapPlaniTabloHesapTuru H;
        TMuhHesapPlaniHesapYonu Y;
    };
    // The position in the table is the kind number, so entries must not be moved: kind 3 is the
    // fourth entry, a balance-sheet asset row with negative direction. Valid kinds run from 0 to
    // 13.
    static constexpr TAlanlar tablo[] = {
        {htkBilanco, thtAktif, hhyTanimsiz},     {htkBilanco, thtPasif, hhyTanimsiz},
        {htkBilanco, thtAktif, hhyPozitif},      {htkBilanco, thtAktif, hhyNegatif},
        {htkBilanco, thtPasif, hhyPozitif},      {htkBilanco, thtPasif, hhyNegatif},
        {htkTanimsiz, thtTanimsiz, hhyTanimsiz}, {htkGelirTab, thtBorc, hhyTanimsiz},
        {htkGelirTab, thtAlacak, hhyTanimsiz},   {htkGelirTab, thtBorc, hhyPozitif},
        {htkGelirTab, thtBorc, hhyNegatif},      {htkGelirTab, thtAlacak, hhyPozitif},
        {htkGelirTab, thtAlacak, hhyNegatif},    {htkMaliyet, thtTanimsiz, hhyTanimsiz},
    };
    // An unknown kind leaves the three arguments untouched; StandartHesapEkle presets them to the
    // undefined values for that case.
    if (Tur < 0 || Tur >= int(std::size(tablo))) return false;
    TabloKodu = tablo[Tur].T;
    TabloHesapTuru = tablo[Tur].H;
    HesapYonu = tablo[Tur].Y;
    return true;
}

// Read once, on the first call, and kept for the life of the program, so the returned reference
// stays valid. If the reading throws, the static stays uninitialised and the next call tries
// again.
const std::vector<TStandartHesap>& TekduzenHesaplari() {
    static const std::vector<TStandartHesap> hesaplar = [] {
        const TohumVerisi::TTohumTablosu t = TohumVerisi::Oku(QStringLiteral("tekduzen_hesap_plani.tsv"));
        const int tur = t.AlanNo(QStringLiteral("TUR")), beyan = t.AlanNo(QStringLiteral("BEYAN_KODU")),
                  madde = t.AlanNo(QStringLiteral("MADDE_NO")), kod = t.AlanNo(QStringLiteral("KOD")),
                  ad = t.AlanNo(QStringLiteral("ADI"));
        if (tur < 0 || beyan < 0 || madde < 0 || kod < 0 || ad < 0)
            throw Exception(QStringLiteral("Program verisi bozuk: %1").arg(t.Dosya));
        std::vector<TStandartHesap> r;
        r.reserve(size_t(t.SatirSayisi()));
        for (const QStringList& s : t.Satirlar)
            r.push_back({s[tur].toInt(), s[beyan], s[madde], s[kod], s[ad]});
        return r;
    }();
    return hesaplar;
}

const std::vector<std::pair<QString, QString>>& TekduzenIngilizceAdlari() {
    static const std::vector<std::pair<QString, QString>> adlar = [] {
        const TohumVerisi::TTohumTablosu t =
            TohumVerisi::Oku(QStringLiteral("tekduzen_hesap_plani_ingilizce.tsv"));
        const int kod = t.AlanNo(QStringLiteral("KOD")), ad = t.AlanNo(QStringLiteral("ADI"));
        if (kod < 0 || ad < 0) throw Exception(QStringLiteral("Program verisi bozuk: %1").arg(t.Dosya));
        std::vector<std::pair<QString, QString>> r;
        for (const QStringList& s : t.Satirlar)
            r.emplace_back(s[kod], s[ad]);
        return r;
    }();
    return adlar;
}

// "120 01 005" gives 120. IndeksiKur and HesapBul must both use this number, as it is the position
// in HesapIndeks.
int AnaHesapNumarasi(const QString& Kod) {
    return Cevirmeler::MetniTamsayiyaCevir(Donusumler::IlkKelime(Kod));
}

void TMuhasebeHesapPlani::StandartHesapEkle(int Tur, const QString& BeyanKodu, const QString& MaddeNo,
                                            const QString& HesapKodu, const QString& HesapAdi) {
    // Two options decide: "1" and "10" come in with SistemHesaplariniEkle, "100" and longer codes
    // with OlmayanKebirHesaplariniEkle.
    if (KisaKod(HesapKodu) ? !fSecenekler.SistemHesaplariniEkle : !fSecenekler.OlmayanKebirHesaplariniEkle)
        return;
    if (!fSecenekler.BaslangicHesabi.isEmpty() &&
        HesapKodlari::HesapKoduOnce(HesapKodu, fSecenekler.BaslangicHesabi))
        return;
    if (!fSecenekler.BitisHesabi.isEmpty() && HesapKodlari::HesapKoduOnce(fSecenekler.BitisHesabi, HesapKodu))
        return;
    TMuhHesapPlaniTabloKodu t = htkTanimsiz;
    TMuhHesapPlaniTabloHesapTuru h = thtTanimsiz;
    TMuhHesapPlaniHesapYonu y = hhyTanimsiz;
    SatirTuruAlanlari(Tur, t, h, y);
    THesapPlaniHesapTuru tur;
    if (KisaKod(HesapKodu)) tur.include(hptSistem);
    fHesapListesi.Ekle(t, h, tur, y, BeyanKodu, MaddeNo, HesapKodu, HesapAdi);
}

void TMuhasebeHesapPlani::TekduzenHesapPlaniEkle() {
    for (const TStandartHesap& s : TekduzenHesaplari())
        StandartHesapEkle(s.Tur, s.BeyanKodu, s.MaddeNo, s.HesapKodu, s.HesapAdi);
}

void TMuhasebeHesapPlani::IngilizceAdVer(const QString& HesapKodu, const QString& Ad) {
    if (TMuhasebeHesapKodu* h = HesapBul(HesapKodu)) h->HesapAdi_Ingilizce = Ad;
}

void TMuhasebeHesapPlani::IngilizceAdlariEkle() {
    for (const auto& [kod, ad] : TekduzenIngilizceAdlari())
        IngilizceAdVer(kod, ad);
}

// ---- Preparation ----------------------------------------------------------------------------

bool TMuhasebeHesapPlani::AralikIcinde(const QString& Kod) const {
    // Plain code order as everywhere in the model; the end bound admits its own sub-accounts.
    if (!fSecenekler.BaslangicHesabi.isEmpty() &&
        HesapKodlari::HesapKoduOnce(Kod, fSecenekler.BaslangicHesabi))
        return false;
    // In plain character order a blank sorts before the percent sign and a digit after it. With
    // "120" as the end the bound is "120%", so "120 01" lies inside while "1201" and "121" lie
    // outside.
    if (!fSecenekler.BitisHesabi.isEmpty() &&
        HesapKodlari::HesapKoduOnce(fSecenekler.BitisHesabi + u'%', Kod))
        return false;
    return true;
}

void TMuhasebeHesapPlani::HesaplariOku() {
    const TMuhStdHesapPlaniAlanlari& a = fSecenekler.Alanlar;
    const bool tum = a.contains(mhaTumAlanlar);
    const bool adli = tum || a.contains(mhaHesapAdi);
    QString sql = QStringLiteral("SELECT %1 FROM HESAPPLANI")
                      .arg(tum    ? QStringLiteral("*")
                           : adli ? QStringLiteral("KOD, ADI")
                                  : QStringLiteral("KOD"));
    // The wanted codes act as prefixes, so "120" also brings "120 01". Two of them give the
    // parameters HESK0 and HESK1, joined by OR, and the later loop binds the same numbers.
    const QStringList& istenen = fSecenekler.IstenenHesaplar;
    if (!istenen.isEmpty()) {
        QStringList k;
        for (int i = 0; i < istenen.size(); ++i)
            k << QStringLiteral("KOD STARTING WITH :HESK%1").arg(i);
        sql += QStringLiteral(" WHERE (") + k.join(QStringLiteral(" OR ")) + u')';
    }
    Kitaplik::TAnaSorgu sorgu(sql, false);
    Kitaplik::TAnaSorgu* q = &sorgu;
    for (int i = 0; i < istenen.size(); ++i)
        q->ParametreVer(QStringLiteral("HESK%1").arg(i).toLatin1().constData(), Variant(istenen[i]));
    q->Calistir();

    // The built-in classes, groups and ledger accounts a firm's row of the same code replaces.
    QHash<QString, int> kisa;
    // Filled before the rows are read, so it holds built-in rows only. The positions stay right
    // during the reading because new accounts are appended at the end and sorting comes later.
    for (int i = 0; i < fHesapListesi.Count(); ++i) {
        const TMuhasebeHesapKodu& h = fHesapListesi.GetItem(i);
        if (h.HesapKodu.size() <= KisaKodUzunlugu && !kisa.contains(h.BuyukKod()))
            kisa.insert(h.BuyukKod(), i);
    }
    for (bool var = q->SatirVar(); var; var = q->Sonraki()) {
        const QString kod = q->Metin("KOD");
        // The range is applied here in plain code order: the bounds may be longer than the column
        // and carry characters the firm-year's character set lacks.
        if (istenen.isEmpty() && !AralikIcinde(kod)) continue;
        TMuhasebeHesapKodu* h = nullptr;
        if (kod.size() <= KisaKodUzunlugu) {
            const auto it = kisa.constFind(Donusumler::BuyukHarfTR(kod));
            if (it != kisa.constEnd()) h = &fHesapListesi.GetItem(*it);
        }
        // A firm's row without a built-in counterpart becomes a new account. On a match only the
        // code and, if read, the name are replaced; table, side, direction and declaration code
        // stay those of the built-in row.
        if (!h) h = &fHesapListesi.Add();
        h->HesapKodu = kod;
        if (adli) h->HesapAdi = q->Metin("ADI");
    }
}

QString BakiyeSorgusu(const TMuhStdHesapPlaniSecenekleri& s) {
    // Grouped by an expression, so that the optimizer scans and sorts the lines instead of walking
    // the code index (several times slower on a year of lines), and in the character set's binary
    // order: codes are digits and blanks, the chart orders them itself, and sorting by the Turkish
    // collation's keys cost a third more. The approval filter asks the voucher header without
    // joining it, so a line counts once whatever the headers are.
    QStringList l{QStringLiteral("SELECT HESAP_KODU COLLATE WIN1254 AS HESAP_KODU, SUM(BORC) AS BORC, "
                                 "SUM(ALACAK) AS ALACAK FROM MUHFISI"),
                  QStringLiteral("WHERE"), QStringLiteral("MUHFISI.ISLEM_TURU NOT IN (55,69,70,71,72)")};
    if (Donusumler::TarihDoluMu(s.BaslangicTarihi)) l << QStringLiteral("AND MUHFISI.TARIH>=:TARIH1");
    if (Donusumler::TarihDoluMu(s.BitisTarihi)) l << QStringLiteral("AND MUHFISI.TARIH<=:TARIH2");
    // The integrated choice needs a header approved with 'T'. The other one is phrased as a
    // negation, so a line without a header counts as not integrated, and so does one whose
    // approval is NULL.
    if (s.EntegreTipi == etEntegreli)
        l << QStringLiteral(
            "AND EXISTS (SELECT 1 FROM MUHFISLISTE WHERE MUHFISLISTE.ISLEM_ID=MUHFISI.ISLEM_ID "
            "AND MUHFISLISTE.KULLANICI_ONAYI='T')");
    else if (s.EntegreTipi == etEntegresiz)
        l << QStringLiteral("AND NOT EXISTS (SELECT 1 FROM MUHFISLISTE WHERE "
                            "MUHFISLISTE.ISLEM_ID=MUHFISI.ISLEM_ID AND "
                            "COALESCE(MUHFISLISTE.KULLANICI_ONAYI,'F')<>'F')");
    if (!s.TCVergiNo.trimmed().isEmpty()) l << QStringLiteral("AND MUHFISI.TCKIMLIK=:TCVNO");
    l << QStringLiteral("GROUP BY 1");
    return l.join(u'\n');
}

// Returns true when the balances were filled from the kept totals. Every false comes before the
// first account is written, so BakiyeleriOku can start on the lines with nothing half done.
bool TMuhasebeHesapPlani::ToplamlardanOku() {
    // The kept totals hold every line the balances count; the approval and identity-number
    // filters look at more than they keep.
    if (fSecenekler.EntegreTipi != etTumu || !fSecenekler.TCVergiNo.trimmed().isEmpty()) return false;
    const HesapToplamlari::TDonemAraligi aralik =
        HesapToplamlari::DonemAraligi(fSecenekler.BaslangicTarihi, fSecenekler.BitisTarihi);
    if (!aralik.Toplamlardan) return false;
    fb::Database& db = Kitaplik::Ic::AnaVeritabaniGerekli();
    if (!HesapToplamlari::Tutuluyor(db)) return false;
    // Lines changed while the totals' trigger was inactive are not in them: built again first.
    if (HesapToplamlari::EksikVar(db)) {
        if (HesapToplamlari::YenidenKur(db) < 0) {
            ToplamBildirimi = QStringLiteral(
                "Hesap toplamlarında yer almayan yevmiye satırları var ve toplamlar şu an yeniden "
                "hesaplanamadı (başka bir iş istasyonu topluyor olabilir); bakiyeler yevmiye "
                "satırlarından okundu.");
            qWarning().noquote() << ToplamBildirimi;
            return false;
        }
        ToplamBildirimi = QStringLiteral(
            "Hesap toplamlarını tutan tetikleyici kapalıyken değiştirilmiş yevmiye satırları bulundu; "
            "hesap toplamları yevmiye satırlarından yeniden hesaplandı.");
        qWarning().noquote() << ToplamBildirimi;
    }
    // Stands before StartTransaction, because a concurrency snapshot does not show changes
    // committed after it began.
    HesapToplamlari::GerekirseKatla(db);
    // One snapshot: a line changed meanwhile counts on both sides or on neither.
    fb::Transaction tr(&db);
    tr.TRParams = {QStringLiteral("read"), QStringLiteral("concurrency"), QStringLiteral("nowait")};
    tr.StartTransaction();
    // A change the totals missed that committed since: this listing reads the lines (the next one
    // builds the totals again).
    if (HesapToplamlari::EksikVar(db, &tr)) {
        tr.Commit();
        return false;
    }
    fb::Statement q(&db, &tr);
    q.SetSQL(HesapToplamlari::BakiyeSorgusu(aralik));
    HesapToplamlari::ParametreleriVer(q, aralik);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        // The group's key is whichever of its codes came first: "120 01 " stands for "120 01".
        const QString kod = q.Fields(0)->AsString().trimmed();
        // A code outside the range is not looked up and goes the same way as one the chart lacks:
        // its sums land in BulunamayanKodlar.
        TMuhasebeHesapKodu* h = AralikIcinde(kod) ? HesapBul(kod) : nullptr;
        if (h) {
            h->Borc = q.Fields(1)->AsCurrency();
            h->Alacak = q.Fields(2)->AsCurrency();
        } else if (const Currency d = q.Fields(1)->AsCurrency(), c = q.Fields(2)->AsCurrency();
                   d != Currency() || c != Currency()) {
            // A code whose lines are all gone keeps a total of nothing: it has no line to show.
            TBulunamayanToplam& b = BulunamayanKodlar[kod];
            b.Borc += d;
            b.Alacak += c;
        }
    }
    q.Close();
    tr.Commit();
    return true;
}

void TMuhasebeHesapPlani::BakiyeleriOku() {
    // Both are emptied first, so a second preparation does not add to the old sums or show an old
    // notice.
    BulunamayanKodlar.clear();
    ToplamBildirimi.clear();
    if (ToplamlardanOku()) return;
    Kitaplik::TAnaSorgu sorgu(BakiyeSorgusu(fSecenekler), false);
    Kitaplik::TAnaSorgu* q = &sorgu;
    if (Donusumler::TarihDoluMu(fSecenekler.BaslangicTarihi))
        q->ParametreVer("TARIH1", Variant(fSecenekler.BaslangicTarihi));
    if (Donusumler::TarihDoluMu(fSecenekler.BitisTarihi))
        q->ParametreVer("TARIH2", Variant(fSecenekler.BitisTarihi));
    if (!fSecenekler.TCVergiNo.trimmed().isEmpty())
        q->ParametreVer("TCVNO", Variant(fSecenekler.TCVergiNo.trimmed()));
    q->Calistir();
    for (bool var = q->SatirVar(); var; var = q->Sonraki()) {
        // A code stored with a trailing blank is its account (the group's key may be that code).
        const QString kod = q->Metin("HESAP_KODU").trimmed();
        // The range in plain code order, as the chart's rows are chosen.
        TMuhasebeHesapKodu* h = AralikIcinde(kod) ? HesapBul(kod) : nullptr;
        if (h) {
            h->Borc = q->Para("BORC");
            h->Alacak = q->Para("ALACAK");
        } else {
            // Kept even when both sums are zero, unlike in ToplamlardanOku: a group of this query
            // exists only if it has lines.
            TBulunamayanToplam& b = BulunamayanKodlar[kod];
            b.Borc += q->Para("BORC");
            b.Alacak += q->Para("ALACAK");
        }
    }
}

void TMuhasebeHesapPlani::IndeksiKur() {
    HesapIndeks.fill(0);
    // Walking backwards lets the first row of a main account win: with "120" at 40 and "120 01" at
    // 41, 41 is written first and then replaced by 40. Numbers without a row keep 0, so HesapBul
    // scans the whole list for them.
    for (int p = fHesapListesi.Count() - 1; p >= 0; --p) {
        const int ana = AnaHesapNumarasi(fHesapListesi.GetItem(p).HesapKodu);
        if (ana >= 0 && ana <= 999) HesapIndeks[size_t(ana)] = p;
    }
}

// Works from the last row to the first, so an account's sub-accounts are complete before it adds
// them. Only direct children are added: 50 on "120 01 001" and 30 on "120 01 002" make 80 on "120
// 01", and "120" takes that 80 alone, where adding every descendant would give 160. The sums go on
// top of what the accounts hold, so it may run once per filled list.
void TMuhasebeHesapPlani::TurleriVeToplamlariKur() {
    const int n = fHesapListesi.Count();
    std::vector<QString> ust(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        ust[size_t(i)] = BoslukluUst(fHesapListesi.GetItem(i).HesapKodu);
    const TMuhStdHesapPlaniAlanlari& a = fSecenekler.Alanlar;
    for (int p = n - 1; p >= 0; --p) {
        TMuhasebeHesapKodu& h = fHesapListesi.GetItem(p);
        if (a.contains(mhaDil_Ingilizce) && h.HesapAdi_Ingilizce.isEmpty()) h.HesapAdi_Ingilizce = h.HesapAdi;
        if (a.contains(mhaDil_Diger) && h.HesapAdi_DigerDil.isEmpty()) h.HesapAdi_DigerDil = h.HesapAdi;
        h.HesapTuru = THesapPlaniHesapTuru();
        if (h.HesapKodu.size() < KisaKodUzunlugu) h.HesapTuru.include(hptSistem);
        if (h.HesapKodu.size() == KisaKodUzunlugu) h.HesapTuru.include(hptKebir);
        // Relies on the sort order: a first sub-account stands right after its parent. Only blanks
        // make a parent, so "100" is no child of "10", and "10" is marked hptMuavin beside
        // hptSistem.
        if (p < n - 1 && ust[size_t(p + 1)] == h.HesapKodu)
            h.HesapTuru.include(hptGrup);
        else
            h.HesapTuru.include(hptMuavin);
        for (int i = p + 1; i < n; ++i) {
            const TMuhasebeHesapKodu& alt = fHesapListesi.GetItem(i);
            // In sorted order no further sub-account follows the first code with another
            // beginning. The prefix alone is not enough, as "100" begins with "10" too, hence the
            // comparison with the parent code.
            if (!alt.HesapKodu.startsWith(h.HesapKodu)) break;
            if (ust[size_t(i)] == h.HesapKodu) {
                h.Borc += alt.Borc;
                h.Alacak += alt.Alacak;
            }
        }
    }
}

// Rebuilds everything from fSecenekler; an empty Alanlar keeps the fields chosen before, and the
// second argument is ignored. Pointers and references to accounts of the former list are invalid
// afterwards.
void TMuhasebeHesapPlani::Hazirla(const TMuhStdHesapPlaniAlanlari& Alanlar, bool) {
    if (!Alanlar.isEmpty()) fSecenekler.Alanlar = Alanlar;
    fHesapListesi.Clear();
    HesapIndeks.fill(0);
    TekduzenHesapPlaniEkle();
    HesaplariOku();
    fHesapListesi.Sirala();
    // The look-ups of the names and balances below start at their main account's first row.
    IndeksiKur();
    if (fSecenekler.Alanlar.contains(mhaDil_Ingilizce)) IngilizceAdlariEkle();
    if (fSecenekler.Alanlar.contains(mhaBakiyeler)) BakiyeleriOku();
    // Last, because it carries the balances just read up to the parents and fills empty foreign
    // names from HesapAdi.
    TurleriVeToplamlariKur();
}

// Arguments that are empty or 0 leave the stored option as it is, so a range given once also holds
// for later calls until it is replaced.
void TMuhasebeHesapPlani::Hazirla(const TMuhStdHesapPlaniAlanlari& Alanlar, const QString& FirmaKodu, int Yil,
                                  const QString& BaslangicHesabi, const QString& BitisHesabi) {
    if (!FirmaKodu.isEmpty()) fSecenekler.FirmaKodu = FirmaKodu;
    if (Yil != 0) fSecenekler.Yil = Yil;
    if (!BaslangicHesabi.isEmpty()) fSecenekler.BaslangicHesabi = BaslangicHesabi;
    if (!BitisHesabi.isEmpty()) fSecenekler.BitisHesabi = BitisHesabi;
    Hazirla(Alanlar, true);
}

void TMuhasebeHesapPlani::Hazirla(const TMuhStdHesapPlaniAlanlari& Alanlar,
                                  const QStringList& YalnizcaIstenenHesaplar, const QString& FirmaKodu,
                                  int Yil) {
    if (!FirmaKodu.isEmpty()) fSecenekler.FirmaKodu = FirmaKodu;
    if (Yil != 0) fSecenekler.Yil = Yil;
    // With this list set, HesaplariOku selects by prefix and no longer applies the range to the
    // firm's rows; the built-in rows are still held to it.
    if (!YalnizcaIstenenHesaplar.isEmpty()) fSecenekler.IstenenHesaplar = YalnizcaIstenenHesaplar;
    Hazirla(Alanlar, true);
}

// ---- Look-ups -------------------------------------------------------------------------------

const TMuhasebeHesapKodu* TMuhasebeHesapPlani::HesapBul(const QString& HesapKodu) const {
    const QString u = Donusumler::BuyukHarfTR(HesapKodu);
    const int ana = AnaHesapNumarasi(u);
    const int n = fHesapListesi.Count();
    // The index only gives the starting row; from there the scan runs to the end of the list, so
    // accounts appended later are found too, and a missing code costs the whole rest. A number
    // outside 0 to 999 starts at the first row.
    for (int i = (ana >= 0 && ana <= 999) ? HesapIndeks[size_t(ana)] : 0; i < n; ++i) {
        const TMuhasebeHesapKodu& h = fHesapListesi.GetItem(i);
        if (h.BuyukKod() == u) return &h;
    }
    return nullptr;
}

TMuhasebeHesapKodu* TMuhasebeHesapPlani::HesapBul(const QString& HesapKodu) {
    return const_cast<TMuhasebeHesapKodu*>(std::as_const(*this).HesapBul(HesapKodu));
}

QString TMuhasebeHesapPlani::HesapAdiBul(const QString& HesapKodu) const {
    const TMuhasebeHesapKodu* h = HesapBul(HesapKodu);
    return h ? h->HesapAdi : QString();
}

// Gives the first posting account below a group: with "120" and "120 01" as groups, "120" leads to
// "120 01 001". An unknown code, a posting account and a group without one come back unchanged.
// The types must have been set by TurleriVeToplamlariKur.
QString TMuhasebeHesapPlani::MuavinHesapKodunuBul(const QString& HesapKodu) const {
    const int n = fHesapListesi.Count();
    int i = 0;
    while (i < n && fHesapListesi.GetItem(i).HesapKodu != HesapKodu)
        ++i;
    if (i == n || fHesapListesi.GetItem(i).HesapTuru.contains(hptMuavin)) return HesapKodu;
    for (++i; i < n; ++i) {
        const TMuhasebeHesapKodu& h = fHesapListesi.GetItem(i);
        if (!h.HesapTuru.contains(hptMuavin)) continue;
        return HesapKodlari::AltHesapMi(h.HesapKodu, HesapKodu) ? h.HesapKodu : HesapKodu;
    }
    return HesapKodu;
}

void TMuhasebeHesapPlani::GecersizHesapKodlari(QStringList* Liste) const {
    if (!Liste) return;
    // Duplicates go first, keeping the earliest one; walking backwards keeps the positions still
    // to be visited right. "100", "999 1", "100" becomes "100", "999 1", and the second loop
    // leaves "999 1" if the chart holds just "100".
    for (int i = int(Liste->size()) - 1; i > 0; --i)
        if (Liste->indexOf(Liste->at(i)) < i) Liste->removeAt(i);
    for (int i = int(Liste->size()) - 1; i >= 0; --i)
        if (HesapBul(Liste->at(i))) Liste->removeAt(i);
}

// Changes the list in memory only, and the next Hazirla drops the account again. Until then it
// stands at the end, unsorted and without types.
TMuhasebeHesapKodu& TMuhasebeHesapPlani::Ekle(const QString& HesapKodu, const QString& HesapAdi) {
    TMuhasebeHesapKodu& h = fHesapListesi.Add();
    h.HesapKodu = HesapKodu;
    if (!HesapAdi.isEmpty()) h.HesapAdi = HesapAdi;
    return h;
}

} // namespace MuhasebeHesapPlani
