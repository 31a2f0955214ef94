/*
 * Loads account cards from template lines and, where a line has a balance, an opening document for
 * the card. SatirCevir turns a line into a map of values keyed by column name, and those keys tie
 * the code together: the column table, the titles in Sutunlar and the chosen columns of an update
 * use the same names. Reading, checking and writing run in shared card routines, to which this
 * code supplies the table description and the callbacks. Aktar joins them by a rule object that
 * says which columns to write, when an opening is due, how it is built and how earlier ones are
 * removed.
 */
#include "modules/imports/CariKartAktarimi.h"

#include "core/lib/Donusumler.h"
#include "core/schema/SayacServisi.h"
#include "modules/accounts/CariAcilisFisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace CariKartAktarimi {

using namespace AktarimOrtak;

namespace {

using AcilisFisiOrtak::ikAcilisDegeri;

// The CARI columns an import writes (after KODU), with their widths.
const std::vector<TAlanTanimi>& KartAlanTanimlari() {
    // A name here must equal the key SatirCevir fills, since a key that is not found yields an
    // empty value without an error. BAKIYE and BAKIYE_TIPI are left out because the balance is
    // stored as an opening document and not on the card.
    static const std::vector<TAlanTanimi> t = {
        {"UNVANI", atMetin, 50},        {"ADI_SOYADI", atMetin, 50},      {"HESAP_TIPI", atTamsayi, 0},
        {"VERGI_DAIRESI", atMetin, 50}, {"VERGI_NO_TCNO", atMetin, 11},   {"ADRES1", atMetin, 50},
        {"ADRES2", atMetin, 50},        {"ADRES_ILILCE", atMetin, 35},    {"IS_TELEFONU1", atMetin, 20},
        {"IS_TELEFONU2", atMetin, 20},  {"FAKS1", atMetin, 20},           {"FAKS2", atMetin, 20},
        {"CEP_TELEFONU1", atMetin, 20}, {"CEP_TELEFONU2", atMetin, 20},   {"BOLGESI", atMetin, 30},
        {"GRUP_KODU", atMetin, 30},     {"FIRMA_YETKILISI", atMetin, 20}, {"MUHASEBE_YETKILISI", atMetin, 20},
        {"WEB", atMetin, 30},           {"EPOSTA", atMetin, 60},          {"VADE_GUN_SAYISI", atTamsayi, 0},
        {"RISK_LIMITI", atPara, 0},     {"NOTLAR1", atMetin, 0},          {"NOTLAR2", atMetin, 0},
        {"NOTLAR3", atMetin, 0},        {"OZEL_KOD1", atMetin, 30},       {"OZEL_KOD2", atMetin, 30},
        {"OZEL_KOD3", atMetin, 30},     {"OZEL_KOD4", atMetin, 30},       {"OZEL_TARIH1", atTarih, 0},
        {"OZEL_TARIH2", atTarih, 0},
    };
    return t;
}

// The same description goes to reading, checking and writing, so all three work on one table and
// one key column.
const TKartTablosu kKartlar{QStringLiteral("CARI"), QStringLiteral("KODU"), QStringLiteral("cari"),
                            KodGenisligi};
// These columns have no template field of their own in the table above. YazilacakAlanlar adds them
// itself: the key, the flag of a new card and the invoice copies.
const TAlanTanimi kKodu{"KODU", atMetin, KodGenisligi};
const TAlanTanimi kPasif{"PASIF", atMetin, 1};
const TAlanTanimi kFaturaUnvani{"FATURA_UNVANI", atMetin, 105};
const TAlanTanimi kFaturaAdresi1{"FATURA_ADRESI1", atMetin, 50};
const TAlanTanimi kFaturaAdresi2{"FATURA_ADRESI2", atMetin, 50};
const TAlanTanimi kFaturaIlIlce{"FATURA_ADRESI_ILILCE", atMetin, 30};

// Both halves are trimmed before joining and the result again, so an empty half leaves no stray
// space: "ABC" with an empty second half gives "ABC". Two halves of 50 with the space make 101
// characters, within the 105 of the column.
QString FaturaUnvani(const TCariSatiri& s) {
    return (s.Alanlar.value(QStringLiteral("UNVANI")).toString().trimmed() + u' ' +
            s.Alanlar.value(QStringLiteral("ADI_SOYADI")).toString().trimmed())
        .trimmed()
        .left(105);
}

// The columns a row writes with their values: every column for a new card; for an existing one
// the chosen ones, the invoice title and addresses following the columns they copy.
QList<QPair<TAlanTanimi, Variant>> YazilacakAlanlar(const TCariSatiri& s, bool Yeni,
                                                    const QSet<QString>& Secili) {
    QList<QPair<TAlanTanimi, Variant>> r;
    // The key goes in for new and existing cards alike. Trimming comes before the cut so that
    // leading spaces do not use up the width.
    r.append({kKodu, Variant(s.Kod.trimmed().left(KodGenisligi))});
    // Only a new card gets the flag, so an update leaves the state of an existing card as it is.
    if (Yeni) r.append({kPasif, Variant(QStringLiteral("F"))});
    const auto secili = [&](const char* a) { return Yeni || Secili.contains(QString::fromLatin1(a)); };
    // The columns' names as the row's keys, made once.
    static const QStringList adlar = [] {
        // Runs parallel to KartAlanTanimlari: the loop below uses one index for both lists, so
        // this list must keep the table's order and length.
        QStringList l;
        for (const TAlanTanimi& t : KartAlanTanimlari())
            l << QString::fromLatin1(t.Alan);
        return l;
    }();
    const std::vector<TAlanTanimi>& alanlar = KartAlanTanimlari();
    for (size_t i = 0; i < alanlar.size(); ++i) {
        const QString& ad = adlar[qsizetype(i)];
        // A chosen column is passed on even when its cell in the file was empty; the choice
        // decides, not the content.
        if (Yeni || Secili.contains(ad)) r.append({alanlar[i], s.Alanlar.value(ad)});
    }
    // The invoice title is made of both halves, so choosing either one rebuilds it whole from the
    // row.
    if (secili("UNVANI") || secili("ADI_SOYADI")) r.append({kFaturaUnvani, Variant(FaturaUnvani(s))});
    if (secili("ADRES1")) r.append({kFaturaAdresi1, s.Alanlar.value(QStringLiteral("ADRES1"))});
    if (secili("ADRES2")) r.append({kFaturaAdresi2, s.Alanlar.value(QStringLiteral("ADRES2"))});
    if (secili("ADRES_ILILCE")) r.append({kFaturaIlIlce, s.Alanlar.value(QStringLiteral("ADRES_ILILCE"))});
    return r;
}

// Builds a balanced opening: one header and two rows with the same amount, one debit and one
// credit. TABLO_KODU is 1 on the side the balance belongs to and 0 on the other. A balance of 500
// with type 1 gives a debit row of 500 with TABLO_KODU 0 and a credit row of 500 with TABLO_KODU
// 1, and the header's KOD becomes "1".
OrtakIslemler::TBelgeKaydi AcilisBelgesi(const QString& Kod, Currency Bakiye, int BakiyeTipi,
                                         TDateTime Tarih) {
    using namespace OrtakIslemler;
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = ikAcilisDegeri;
    b.Baslik.CARI_KOD = Kod;
    b.Baslik.TARIH = Tarih;
    b.Baslik.VADE = Tarih;
    b.Baslik.ACIKLAMA = AcilisAciklamasi + Kod;
    b.Baslik.TUTAR = Bakiye;
    b.Baslik.KOD = QString::number(BakiyeTipi);
    TIslemKaydi r;
    IslemKaydiTemizle(r);
    r.ISLEM_KODU = ikAcilisDegeri;
    r.CARI_KOD = Kod;
    r.TARIH = Tarih;
    r.VADE = Tarih;
    r.ACIKLAMA = b.Baslik.ACIKLAMA;
    // Rounded once and used for both rows, so debit and credit cannot differ by a rounding step.
    const Currency tutar = Donusumler::TutarYuvarlaCurrency(Bakiye);
    // The two rows are copies of r, so a field common to both has to be set before this point.
    TIslemKaydi borc = r, alacak = r;
    borc.BORC = tutar;
    borc.TABLO_KODU = BakiyeTipi == 0 ? 1 : 0;
    alacak.ALACAK = tutar;
    alacak.TABLO_KODU = BakiyeTipi == 1 ? 1 : 0;
    b.Satirlar = {borc, alacak};
    b.LogAciklama = b.Baslik.ACIKLAMA;
    return b;
}

} // namespace

// The position of a name is the index SatirCevir reads, from 0 for the code to 34 for the second
// special date. A new field is best added at the end, as one put in between shifts all the indexes
// after it.
const QStringList& SablonAlanlari() {
    static const QStringList a = {
        QStringLiteral("Kodu"),
        QStringLiteral("Unvan 1"),
        QStringLiteral("Unvan 2"),
        QStringLiteral("Hesap Tipi"),
        QStringLiteral("Vergi Dairesi"),
        QStringLiteral("Vergi Tc No"),
        QStringLiteral("Bakiye"),
        QStringLiteral("Bakiye Tipi 0-B 1-A"),
        QStringLiteral("Adres 1"),
        QStringLiteral("Adres 2"),
        QStringLiteral("Adres İl-İlçe"),
        QStringLiteral("İş Tel 1"),
        QStringLiteral("İş Tel 2"),
        QStringLiteral("Faks 1"),
        QStringLiteral("Faks 2"),
        QStringLiteral("Cep 1"),
        QStringLiteral("Cep 2"),
        QStringLiteral("Bölge"),
        QStringLiteral("Grup Kodu"),
        QStringLiteral("Firma Yetkilisi"),
        QStringLiteral("Muhasebe Yetkilisi"),
        QStringLiteral("Web Adresi"),
        QStringLiteral("EPosta"),
        QStringLiteral("Vade Gün"),
        QStringLiteral("Risk Limiti"),
        QStringLiteral("Not1"),
        QStringLiteral("Not2"),
        QStringLiteral("Not3"),
        QStringLiteral("TcNo"),
        QStringLiteral("OzelKod1"),
        QStringLiteral("OzelKod2"),
        QStringLiteral("OzelKod3"),
        QStringLiteral("OzelKod4"),
        QStringLiteral("OzelTarih1"),
        QStringLiteral("OzelTarih2"),
    };
    return a;
}

// The first member of an entry is a key of the row's Alanlar. Unlike the table of written columns,
// this list includes the balance and its type, which SatirCevir also puts into the map for this
// reason of matching keys. The card code is not in it because it is kept in Kod.
const std::vector<TSutun>& Sutunlar() {
    static const std::vector<TSutun> s = {
        {QStringLiteral("UNVANI"), QStringLiteral("Cari Ünvanı 1"), atMetin},
        {QStringLiteral("ADI_SOYADI"), QStringLiteral("Cari Ünvanı 2"), atMetin},
        {QStringLiteral("HESAP_TIPI"), QStringLiteral("Hesap Tipi"), atTamsayi},
        {QStringLiteral("VERGI_DAIRESI"), QStringLiteral("Vergi Dairesi"), atMetin},
        {QStringLiteral("VERGI_NO_TCNO"), QStringLiteral("Vergi TC No"), atMetin},
        {QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"), atPara},
        {QStringLiteral("BAKIYE_TIPI"), QStringLiteral("Bakiye Tipi"), atTamsayi},
        {QStringLiteral("ADRES1"), QStringLiteral("Adres 1"), atMetin},
        {QStringLiteral("ADRES2"), QStringLiteral("Adres 2"), atMetin},
        {QStringLiteral("ADRES_ILILCE"), QStringLiteral("Adres İl-İlçe"), atMetin},
        {QStringLiteral("IS_TELEFONU1"), QStringLiteral("İş Telefonu 1"), atMetin},
        {QStringLiteral("IS_TELEFONU2"), QStringLiteral("İş Telefonu 2"), atMetin},
        {QStringLiteral("FAKS1"), QStringLiteral("Fax 1"), atMetin},
        {QStringLiteral("FAKS2"), QStringLiteral("Fax 2"), atMetin},
        {QStringLiteral("CEP_TELEFONU1"), QStringLiteral("Cep Telefonu 1"), atMetin},
        {QStringLiteral("CEP_TELEFONU2"), QStringLiteral("Cep Telefonu 2"), atMetin},
        {QStringLiteral("BOLGESI"), QStringLiteral("Bölge"), atMetin},
        {QStringLiteral("GRUP_KODU"), QStringLiteral("Grup Kodu"), atMetin},
        {QStringLiteral("FIRMA_YETKILISI"), QStringLiteral("Firma Yetkilisi"), atMetin},
        {QStringLiteral("MUHASEBE_YETKILISI"), QStringLiteral("Muhasebe Yetkilisi"), atMetin},
        {QStringLiteral("WEB"), QStringLiteral("Web Adresi"), atMetin},
        {QStringLiteral("EPOSTA"), QStringLiteral("E-Posta Adresi"), atMetin},
        {QStringLiteral("VADE_GUN_SAYISI"), QStringLiteral("Vade Gün Sayısı"), atTamsayi},
        {QStringLiteral("RISK_LIMITI"), QStringLiteral("Risk Limiti"), atPara},
        {QStringLiteral("NOTLAR1"), QStringLiteral("Not 1"), atMetin},
        {QStringLiteral("NOTLAR2"), QStringLiteral("Not 2"), atMetin},
        {QStringLiteral("NOTLAR3"), QStringLiteral("Not 3"), atMetin},
        {QStringLiteral("OZEL_KOD1"), QStringLiteral("Özel Kod 1"), atMetin},
        {QStringLiteral("OZEL_KOD2"), QStringLiteral("Özel Kod 2"), atMetin},
        {QStringLiteral("OZEL_KOD3"), QStringLiteral("Özel Kod 3"), atMetin},
        {QStringLiteral("OZEL_KOD4"), QStringLiteral("Özel Kod 4"), atMetin},
        {QStringLiteral("OZEL_TARIH1"), QStringLiteral("Özel Tarih 1"), atTarih},
        {QStringLiteral("OZEL_TARIH2"), QStringLiteral("Özel Tarih 2"), atTarih},
    };
    return s;
}

// Accepts either the number or a word, in upper or lower case since the text is raised by Turkish
// rules before comparing: "p" becomes "P" and gives 4. Empty text, or text that no line below
// recognises, stays 0.
int HesapTipiBul(const QString& Metin) {
    const int n = Donusumler::MetniTamsayiyaCevir(Metin.trimmed());
    const QString b = Donusumler::BuyukHarfTR(Metin);
    const auto bir = [&](std::initializer_list<const char16_t*> k) {
        for (const char16_t* s : k)
            if (b == QString::fromUtf16(s)) return true;
        return false;
    };
    int r = 0;
    if (n == 1 || bir({u"SATICI", u"TEDARİKÇİ", u"S"})) r = 1;
    if (n == 2 || bir({u"ALICI/SATICI", u"ALICI / SATICI", u"A/S"})) r = 2;
    if (n == 3 || bir({u"ORTAK", u"O", u"ORT"})) r = 3;
    if (n == 4 || bir({u"PERSONEL", u"PER", u"P"})) r = 4;
    if (n == 5 || bir({u"DİĞER", u"D"})) r = 5;
    return r;
}

// Returns 1 for credit and 0 for debit. The number 1 decides at once; otherwise the first letter
// does, and whatever is not a letter is skipped: "(a)" passes over the bracket, finds A and gives
// 1. Text without a letter counts as debit.
int BakiyeTipiBul(const QString& Metin) {
    if (Donusumler::MetniTamsayiyaCevir(Metin.trimmed()) == 1) return 1;
    for (const QChar c : Metin) {
        const QString u = Donusumler::BuyukHarfTR(QString(c));
        // The next step reads the first character, which an empty string does not have.
        if (u.isEmpty()) continue;
        const QChar h = u[0];
        // The Turkish letters lie outside A to Z and must be listed, or they would be skipped and
        // a later letter would decide: "Şa" stops at Ş and gives 0, where skipping it would reach
        // the A and give 1.
        if ((h >= u'A' && h <= u'Z') || QStringLiteral("ÇĞÖÜİŞ").contains(h)) return h == u'A' ? 1 : 0;
    }
    return 0;
}

// Kayit and Ayarlar serve only to form the card code; the rest comes from the line by position.
// The value types matter, because the map's values are later handed to the writer as they are.
TCariSatiri SatirCevir(const QList<Variant>& d, int Kayit, const TYuklemeAyarlari& Ayarlar) {
    TCariSatiri s;
    s.Kod = KartKodu(d, Kayit, Ayarlar);
    auto& a = s.Alanlar;
    const auto metin = [&](const QString& Alan, int i, int n) { a.insert(Alan, Variant(Metin(d, i, n))); };
    metin(QStringLiteral("UNVANI"), 1, 50);
    metin(QStringLiteral("ADI_SOYADI"), 2, 50);
    // The cell is read without a width and interpreted, so the map holds the type as a number and
    // never the word from the file.
    a.insert(QStringLiteral("HESAP_TIPI"), Variant(HesapTipiBul(HamMetin(d, 3))));
    metin(QStringLiteral("VERGI_DAIRESI"), 4, 50);
    const QString vergi = Metin(d, 5, 11);
    // The tax number field comes first; the separate TcNo field, index 28, is used only when that
    // one is empty. Both are limited to the column's 11 characters.
    a.insert(QStringLiteral("VERGI_NO_TCNO"), Variant(vergi.isEmpty() ? Metin(d, 28, 11) : vergi));
    s.Bakiye = Currency::fromDouble(Sayi(d, 6));
    s.BakiyeTipi = BakiyeTipiBul(HamMetin(d, 7));
    // The balance and its type are held twice: the members feed the opening document, the map
    // entries let them be found by column name like the other values.
    a.insert(QStringLiteral("BAKIYE"), Variant(s.Bakiye));
    a.insert(QStringLiteral("BAKIYE_TIPI"), Variant(s.BakiyeTipi));
    metin(QStringLiteral("ADRES1"), 8, 50);
    metin(QStringLiteral("ADRES2"), 9, 50);
    metin(QStringLiteral("ADRES_ILILCE"), 10, 35);
    metin(QStringLiteral("IS_TELEFONU1"), 11, 20);
    metin(QStringLiteral("IS_TELEFONU2"), 12, 20);
    metin(QStringLiteral("FAKS1"), 13, 20);
    metin(QStringLiteral("FAKS2"), 14, 20);
    metin(QStringLiteral("CEP_TELEFONU1"), 15, 20);
    metin(QStringLiteral("CEP_TELEFONU2"), 16, 20);
    metin(QStringLiteral("BOLGESI"), 17, 30);
    metin(QStringLiteral("GRUP_KODU"), 18, 10);
    metin(QStringLiteral("FIRMA_YETKILISI"), 19, 20);
    metin(QStringLiteral("MUHASEBE_YETKILISI"), 20, 20);
    metin(QStringLiteral("WEB"), 21, 20);
    metin(QStringLiteral("EPOSTA"), 22, 60);
    a.insert(QStringLiteral("VADE_GUN_SAYISI"), Variant(Tamsayi(d, 23)));
    a.insert(QStringLiteral("RISK_LIMITI"), Variant(Currency::fromDouble(Sayi(d, 24))));
    const QString notlar[] = {QStringLiteral("NOTLAR1"), QStringLiteral("NOTLAR2"),
                              QStringLiteral("NOTLAR3")};
    // Fields 25 to 27, read without a width, as the column table also gives the notes none.
    for (int i = 0; i < 3; ++i)
        a.insert(notlar[i], Variant(HamMetin(d, 25 + i)));
    const QString ozelKodlar[] = {QStringLiteral("OZEL_KOD1"), QStringLiteral("OZEL_KOD2"),
                                  QStringLiteral("OZEL_KOD3"), QStringLiteral("OZEL_KOD4")};
    for (int i = 0; i < 4; ++i)
        a.insert(ozelKodlar[i], Variant(HamMetin(d, 29 + i, 30)));
    const QString ozelTarihler[] = {QStringLiteral("OZEL_TARIH1"), QStringLiteral("OZEL_TARIH2")};
    for (int i = 0; i < 2; ++i) {
        const TDateTime t = Tarih(d, 33 + i);
        // Fields 33 and 34. A missing date is stored as an empty value, so the key is present but
        // no zero date reaches the card.
        a.insert(ozelTarihler[i], TarihDolu(t) ? Variant(t) : Variant());
    }
    return s;
}

std::vector<TCariSatiri> DosyaOku(fb::Database& Db, const Kitaplik::TSablonKaydi& Sablon,
                                  const QString& DosyaAdi, const TYuklemeAyarlari& Ayarlar) {
    return KartDosyasiOku(Db, kKartlar, Sablon, DosyaAdi, Ayarlar, &SatirCevir);
}

std::vector<TSatirHatasi> Denetle(fb::Database& Db, const std::vector<TCariSatiri>& Satirlar,
                                  const TAktarimAyarlari& Ayarlar) {
    // The first callback returns the message for a faulty row and an empty string for a good one.
    // One filled half of the title is enough, in line with FaturaUnvani, which can build the
    // invoice title from either. The second callback is empty because these cards have no further
    // codes to check.
    return KartlariDenetle(
        Db, kKartlar, Satirlar, Ayarlar.MevcutlariGuncelle,
        [](const TCariSatiri& s, const QString& Kod) {
            return s.Alanlar.value(QStringLiteral("UNVANI")).toString().trimmed().isEmpty() &&
                           s.Alanlar.value(QStringLiteral("ADI_SOYADI")).toString().trimmed().isEmpty()
                       ? QStringLiteral("\"%1\" cari kodunun ünvanı boş.").arg(Kod)
                       : QString();
        },
        [](TKodDenetimi&, const TCariSatiri&, const QString&) {});
}

TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TCariSatiri>& Satirlar, const TAktarimAyarlari& Ayarlar,
                     const TIlerleme& Ilerleme) {
    using namespace OrtakIslemler;
    // Openings carry no journal voucher.
    TBelgeZinciri zincir(Db, Sayac, nullptr);
    // The shared writer learns about accounts only through this rule. Its callbacks hold
    // references to Db and zincir, so the rule must not outlive this call.
    TKartKurali<TCariSatiri> kural;
    // These names match keys in Sutunlar but no written column, so choosing them changes the
    // opening and leaves the card's own columns alone.
    kural.AcilisAlanlari = {QStringLiteral("BAKIYE"), QStringLiteral("BAKIYE_TIPI")};
    // Only a balance above 0 makes an opening; its side comes from BakiyeTipi and not from a sign.
    kural.AcilisVar = [](const TCariSatiri& s) { return s.Bakiye > Currency(); };
    kural.Acilis = [](const TCariSatiri& s, const QString& Kod, TDateTime Tarih) {
        return AcilisBelgesi(Kod, s.Bakiye, s.BakiyeTipi, Tarih);
    };
    kural.Alanlar = &YazilacakAlanlar;
    // The old openings are looked up and deleted in the transaction the writer passes in, so the
    // deletions are committed or rolled back with the rest of that transaction's work.
    kural.EskiAcilislariSil = [&Db, &zincir](fb::Transaction& Tr, const QString& Kod, int YeniIslemID) {
        for (int id : CariAcilisFisi::AcilisBelgeleri(Db, Tr, Kod, YeniIslemID))
            zincir.BelgeKayitlariniSil(Tr, id);
    };
    return KartSatirlariniYaz(Db, zincir, kKartlar, Satirlar, Ayarlar, Ilerleme, kural);
}

} // namespace CariKartAktarimi
