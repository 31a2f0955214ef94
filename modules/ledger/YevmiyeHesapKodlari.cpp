/*
 * Chooses the ledger accounts and amounts for one line of a loaded document and makes sure each
 * chosen code exists. YevmiyeHesapKodlariBelirle builds a TBelirleyici over the line; its Belirle
 * clears the result, branches on the table code and, for stock, cheque, note and tableless lines,
 * branches again on the document kind. A setter leaves its role untouched when the line amount it
 * tests is zero, and a later call on the same role replaces the earlier one. At the end each role
 * goes through YevmiyeHesabiDogrula, which asks the active plan, else the finder, else the chart.
 * Plan and finder are shared by the whole process.
 */
#include "modules/ledger/YevmiyeHesapKodlari.h"

#include "core/lib/Donusumler.h"
#include "modules/ledger/HesapKodlari.h"

namespace YevmiyeHesapKodlari {

using namespace HesapKoduSablonlari;
using namespace YevmiyeIslemDetay;
using Kitaplik::TMuhasebeHesapKodlari;
using Kitaplik::TMuhasebeHesapKodu;

namespace {

// The function-local static exists from its first use, whatever order the program's globals are
// initialised in. The returned reference is what HesapBulucuAyarla assigns through.
THesapBulucu& Bulucu() {
    static THesapBulucu b;
    return b;
}

// Points to the plan of the innermost living THesapPlaniKapsami, or is null when there is none.
// The plan is not owned here.
HesapKodlari::THesapPlani*& EtkinPlan() {
    static HesapKodlari::THesapPlani* p = nullptr;
    return p;
}

// Document kinds and row codes the rules name.
enum : uint16_t {
    // These values are compared with ISLEM_KODU as stored in the database, so they cannot be
    // renumbered here alone. AlinanCek and AlinanSenet also use bare numbers for the same kinds,
    // for example 29 for ikAlinanCekKarsiliksiz, so search for both forms when a kind changes.
    ikAlisFaturasi = 11,
    ikAlisIadeFaturasi = 12,
    ikSatisFaturasi = 13,
    ikSatistanIadeFaturasi = 14,
    ikSairStokGiris = 19,
    ikSairStokCikis = 20,
    ikGiderFaturasi = 23,
    ikGelirFaturasi = 24,
    ikAlinanCekTahsilat = 28,
    ikAlinanCekKarsiliksiz = 29,
    ikAlinanCekCikisBanka = 30,
    ikAvukataCekCikisi = 31,
    ikAvukatCekIade = 32,
    ikBankadanCekIade = 33,
    ikAlinanSenetTahsilat = 40,
    ikAlinanSenetProtesto = 41,
    ikAlinanSenetCikisBanka = 42,
    ikAvukataSenetCikisi = 43,
    ikAvukatSenetIade = 44,
    ikBankadanSenetIade = 45,
    ikAcilisDegeri = 55,
    ikAidatTahakkuku = 61,
    ikUretimFisi = 64,
    ikYazarKasaSatis = 68,
    ikAcilisAlinanCek = 69,
    ikAcilisVerilenCek = 70,
    ikAcilisAlinanSenet = 71,
    ikAcilisVerilenSenet = 72,
};
enum : uint16_t {
    // Compared with TABLO_KODU to pick the branch of Belirle. A code that has no branch there
    // leaves the own account empty.
    tkyok = 0,
    tkCari = 1,
    tkKasa = 2,
    tkstok = 3,
    tkBanka = 5,
    tkGider = 6,
    tkGelir = 7,
    tkAlinanCek = 13,
    tkVerilenCek = 14,
    TkAlinanSenet = 15,
    tkVerilenSenet = 16,
    tkVergiBenzeri = 32,
    tkUye = 34,
    tkVergiCeza = 36,
};

// A name made only of blanks counts as missing, but a usable name is returned untrimmed.
QString Ad(const THesapPlaniKodTanimi& Tanim, const QString& Varsayilan) {
    return Tanim.HesapAdi.trimmed().isEmpty() ? Varsayilan : Tanim.HesapAdi;
}

// The role setters of one line.
class TBelirleyici {
public:
    TBelirleyici(const TYevmiyeIslemDetay& D, int N, TMuhasebeHesapKodlari& K)
        : Detay(D), SatirNo(N), S(D.Satirlar.at(N)), I(S.Islem), H(D.IslemListesi), Kodlar(K) {}

    void AsilHesabiAta(const QString& Kod, const QString& Adi, const QString& UstAdi,
                       const QString& TCKimlik = {}) {
        // Debit 120 with credit 0 gives 120; which side it was on is not recorded in the role. A
        // zero sum returns before anything is written, so whatever an earlier call put in the role
        // stays.
        const Currency t = I.BORC + I.ALACAK;
        if (t == Currency()) return;
        TMuhasebeHesapKodu& r = Kodlar.ASIL;
        r.Kullaniliyor = true;
        r.Hesap.Kodu = Kod;
        r.Hesap.Adi = Adi;
        r.Hesap.UstHesapAdi = UstAdi;
        if (!TCKimlik.isEmpty()) r.TCKimlik = TCKimlik;
        r.Tutar = t;
    }
    void AsilHesabiTanimdanAta(const THesapPlaniKodTanimi& T, const QString& Varsayilan,
                               const QString& TCKimlik = {}) {
        AsilHesabiAta(T.HesapKodu, Ad(T, Varsayilan), T.UstHesapAdi, TCKimlik);
    }
    // Leaves UstHesapAdi alone, so the side roles reach the chart check without a parent name,
    // unlike the own account.
    static void Ata(TMuhasebeHesapKodu& r, const QString& Kod, const QString& Adi, Currency Tutar) {
        r.Kullaniliyor = true;
        r.Hesap.Kodu = Kod;
        r.Hesap.Adi = Adi;
        r.Tutar = Tutar;
    }
    void KdvHesabiAta(const THesapPlaniKodTanimi& T, const QString& Varsayilan) {
        if (I.KDV_TUTAR == Currency()) return;
        Currency t = I.KDV_TUTAR;
        // With VAT of 200 and 100 of it withheld, a debit line takes the full 200 here, because
        // Belirle also posts the 100 in the withholding role. A credit line takes the net 100 and
        // gets no withholding role. If neither side is positive the role is marked used with an
        // amount of 0.
        if (I.KDV_TEVKIFAT > Currency()) {
            if (I.BORC > Currency())
                t = I.KDV_TUTAR;
            else if (I.ALACAK > Currency())
                t = I.KDV_TUTAR - I.KDV_TEVKIFAT;
            else
                t = Currency();
        }
        Ata(Kodlar.KDV, T.HesapKodu, Ad(T, Varsayilan), t);
    }
    void KdvTevkifatHesabiAta(const THesapPlaniKodTanimi& T, const QString& Varsayilan) {
        if (I.KDV_TEVKIFAT != Currency())
            Ata(Kodlar.KDVTEVKIFAT, T.HesapKodu, Ad(T, Varsayilan), I.KDV_TEVKIFAT);
    }
    void StopajHesabiAta(const QString& Kod, const QString& Adi) {
        if (I.STOPAJ_TUTAR != Currency()) Ata(Kodlar.STOPAJ, Kod, Adi, I.STOPAJ_TUTAR);
    }
    void StopajHesabiTanimdanAta(const THesapPlaniKodTanimi& T, const QString& Varsayilan) {
        StopajHesabiAta(T.HesapKodu, Ad(T, Varsayilan));
    }
    void OtvHesabiAta(const THesapPlaniKodTanimi& T, const QString& Varsayilan) {
        if (I.OTV_TUTAR != Currency()) Ata(Kodlar.OTV, T.HesapKodu, Ad(T, Varsayilan), I.OTV_TUTAR);
    }
    void BedelsizHesabiAta(const THesapPlaniKodTanimi& T, const QString& Varsayilan) {
        if (I.BEDELSIZ != Currency()) Ata(Kodlar.BEDELSIZ, T.HesapKodu, Ad(T, Varsayilan), I.BEDELSIZ);
    }
    // Writes the same BEDELSIZ role as BedelsizHesabiAta, so when both run the second replaces
    // account and amount. The amount is the part of the value the document did not charge: goods
    // worth 7.50 entered at 0.03 give 7.47.
    void Bedelsiz649HesabiAta(const THesapPlaniKodTanimi& T, const QString& Varsayilan) {
        if (I.BEDELSIZ != Currency()) Ata(Kodlar.BEDELSIZ, T.HesapKodu, Ad(T, Varsayilan), I.BEDELSIZ_649);
    }
    void OivHesabiAta(const QString& Kod, const QString& Adi) {
        if (I.OZISLEM != Currency()) Ata(Kodlar.OIV, Kod, Adi, I.OZISLEM);
    }
    void OivHesabiTanimdanAta(const THesapPlaniKodTanimi& T, const QString& Varsayilan) {
        OivHesabiAta(T.HesapKodu, Ad(T, Varsayilan));
    }

    void Cek(THesapKoduSablonu Sablon, const char* Varsayilan) {
        // The parameter Sablon hides the function of that name, hence the qualified call. The
        // template is expanded for this line, and Varsayilan becomes the account name only when
        // the expansion yields none.
        AsilHesabiTanimdanAta(CekHesapKodunuCoz(Detay, SatirNo, HesapKoduSablonlari::Sablon(Sablon)),
                              QString::fromUtf8(Varsayilan));
    }
    void Senet(THesapKoduSablonu Sablon, const char* Varsayilan) {
        AsilHesabiTanimdanAta(SenetHesapKodunuCoz(Detay, SatirNo, HesapKoduSablonlari::Sablon(Sablon)),
                              QString::fromUtf8(Varsayilan));
    }

    void Stok();
    void Yok();
    void AlinanCek();
    void AlinanSenet();
    void Belirle();

    const TYevmiyeIslemDetay& Detay;
    const int SatirNo;
    const TYevmiyeIslemDetay_Satir& S;
    const TYevmiyeIslemDetay_Islem& I;
    const TYevmiyeIslemDetay_IslemListesi& H;
    TMuhasebeHesapKodlari& Kodlar;
};

// These are UTF-8 byte strings and have to go through QString::fromUtf8, as Cek and Senet do; a
// Latin-1 conversion would spoil the Turkish letters.
const char* const PortfoydekiCekler = "Portföydeki Çekler";
const char* const TahsildekiCekler = "Tahsildeki Çekler";
const char* const TeminattakiCekler = "Teminattaki Çekler";
const char* const KarsiliksizCekler = "Karşılıksız Çekler";
const char* const AvukattakiCekler = "Avukattaki Çekler";
const char* const PortfoydekiSenetler = "Portföydeki Senetler";
const char* const TahsildekiSenetler = "Tahsildeki Senetler";
const char* const TeminattakiSenetler = "Teminattaki Senetler";
const char* const ProtestoluSenetler = "Protestolu Senetler";
const char* const AvukattakiSenetler = "Avukattaki Senetler";

// Works in two steps. The switch sets the own account and VAT by document kind; then invoices and
// returns get their other taxes and the free goods treatment, which may replace the own account
// again.
void TBelirleyici::Stok() {
    const TYevmiyeIslemDetay_Stok& st = S.Stok;
    const QString stokAdi = st.STOK_ADI;
    const auto kdvAdi = [](double Oran, const char* Ek) {
        return QStringLiteral("%") + OranMetni(Oran) + QString::fromUtf8(Ek);
    };
    // The loader trims the file number, so one made of blanks does not count as an import.
    const bool ithalat = !I.ITHALATDOSYA.isEmpty();
    switch (I.ISLEM_KODU) {
    case ikAlisFaturasi:
        AsilHesabiTanimdanAta(ithalat ? st.MUHASEBE_ITHALAT : st.MUHASEBEKODUALIS, stokAdi);
        KdvHesabiAta(st.MUHASEBE_ALIS_KDV, kdvAdi(st.ALISKDVORAN, " İndirilecek KDV"));
        break;
    case ikAlisIadeFaturasi:
        // The import account comes first, then the card's account for purchase returns; the plain
        // purchase account serves only when that returns code is blank.
        AsilHesabiTanimdanAta(ithalat ? st.MUHASEBE_ITHALAT
                              : !st.MUHASEBE_ALISTAN_IADELER.HesapKodu.trimmed().isEmpty()
                                  ? st.MUHASEBE_ALISTAN_IADELER
                                  : st.MUHASEBEKODUALIS,
                              stokAdi);
        KdvHesabiAta(st.MUHASEBE_ALIS_IADE, kdvAdi(st.ALISKDVORAN, " Alıştan İade KDV"));
        break;
    case ikSatisFaturasi:
        // The first match wins, so a cash register slip goes to the register's account even when
        // KOD3 is "1". The withholding test reads the header and not the line, so all lines of
        // such a document take the withholding sales account, including those with no withheld VAT
        // of their own.
        AsilHesabiTanimdanAta(H.YAZAR_KASA_FISIDIR          ? st.MUHASEBE_KODU_YZKSATIS
                              : H.KOD3 == u"1"              ? st.MUHASEBEKODUYDSATIS
                              : H.KDV_TEVKIFAT > Currency() ? st.MUHASEBE_TEVKIFAT
                                                            : st.MUHASEBEKODUSATIS,
                              stokAdi);
        KdvHesabiAta(st.MUHASEBE_SATIS_KDV, kdvAdi(st.SATISKDVORAN, " Hesaplanan KDV"));
        break;
    case ikSatistanIadeFaturasi:
        AsilHesabiTanimdanAta(st.MUHASEBEKODUSATISIADE, stokAdi);
        KdvHesabiAta(st.MUHASEBE_SATIS_IADE_KDV, kdvAdi(st.SATISKDVORAN, " Satıştan İade KDV"));
        break;
    // Other entries and exits share the purchase account and differ in VAT: an entry uses the
    // calculated VAT account named with the sales rate, an exit the deductible one named with the
    // purchase rate.
    case ikSairStokGiris:
        AsilHesabiTanimdanAta(st.MUHASEBEKODUALIS, stokAdi);
        KdvHesabiAta(st.MUHASEBE_SATIS_KDV, kdvAdi(st.SATISKDVORAN, " Hesaplanan KDV"));
        break;
    case ikSairStokCikis:
        AsilHesabiTanimdanAta(st.MUHASEBEKODUALIS, stokAdi);
        KdvHesabiAta(st.MUHASEBE_ALIS_KDV, kdvAdi(st.ALISKDVORAN, " İndirilecek KDV"));
        break;
    case ikUretimFisi:
        AsilHesabiTanimdanAta(st.MUHASEBEKODUALIS, stokAdi);
        break;
    case ikYazarKasaSatis:
        // The register's sales post as a sales invoice of the register does: the net on the
        // register's sales account, the VAT on the calculated VAT, against the cash box's total.
        AsilHesabiTanimdanAta(st.MUHASEBE_KODU_YZKSATIS, stokAdi);
        KdvHesabiAta(st.MUHASEBE_SATIS_KDV, kdvAdi(st.SATISKDVORAN, " Hesaplanan KDV"));
        break;
    default:
        break;
    }

    // A return is grouped with the opposite invoice because goods and taxes run the other way: a
    // sales return is treated like a purchase, a purchase return like a sale. Register sales,
    // production slips and other stock movements are finished at this point.
    const bool alis = I.ISLEM_KODU == ikAlisFaturasi || I.ISLEM_KODU == ikSatistanIadeFaturasi ||
                      I.ISLEM_KODU == ikGiderFaturasi;
    const bool satis = I.ISLEM_KODU == ikAlisIadeFaturasi || I.ISLEM_KODU == ikSatisFaturasi ||
                       I.ISLEM_KODU == ikGelirFaturasi;
    if (!alis && !satis) return;
    const QString stopaj = QStringLiteral("Stopaj");
    const QString oiv = QStringLiteral("Özel İletişim Vergisi");
    // The loader copies the document's whole free total to each free line it recalculates. It
    // serves here only as a yes or no and is never posted as an amount.
    const bool araToplam = I.BEDELSIZ_ARATOPLAM > Currency();
    if (alis) {
        StopajHesabiTanimdanAta(st.MUHASEBE_STOPAJ, stopaj);
        // On a purchase this tax goes to the goods' own purchase account and so adds to their
        // cost; the sales branch posts it to the card's separate tax account.
        OtvHesabiAta(st.MUHASEBEKODUALIS, stokAdi);
        OivHesabiTanimdanAta(st.MUHASEBE_OZISLEM, oiv);
        // Replaces the own account chosen in the switch. Example: 3 pieces at 2.50, stored with a
        // debit of 0.03, are raised to 7.50 by the loader. The own account takes 7.50 and, if the
        // document has a free total, the free goods role takes 7.47; the difference is the 0.03
        // charged.
        if (I.SATIR_ISLEMTIPI >= 1 && I.SATIR_ISLEMTIPI <= 4) {
            AsilHesabiTanimdanAta(st.MUHASEBE_BEDELSIZ_DIGERSTOK, QStringLiteral("Diğer Stoklar"));
            if (araToplam)
                Bedelsiz649HesabiAta(st.MUHASEBE_BEDELSIZ_GELIR,
                                     QStringLiteral("Bedelsiz Alınan Gelir Mallar"));
        } else if (I.SATIR_ISLEMTIPI == 5) {
            // Type 5 keeps the purchase account as own account. The free goods role first gets the
            // full free value on that same account; with a free total the next call replaces it by
            // the income account and the uncharged part.
            BedelsizHesabiAta(st.MUHASEBEKODUALIS, QStringLiteral("Stok Alış Kodu"));
            if (araToplam)
                Bedelsiz649HesabiAta(st.MUHASEBE_BEDELSIZ_GELIR,
                                     QStringLiteral("Bedelsiz Alınan Gelir Mallar"));
        }
    } else {
        // On the sales side this tax and the communication tax take the firm template's text as it
        // stands, while the purchase side uses codes the loader has already expanded for the stock
        // card.
        StopajHesabiAta(Sablon(HK_PESIN_ODENEN_STOPAJ), stopaj);
        OtvHesabiAta(st.MUHASEBE_OTV, stokAdi);
        OivHesabiAta(Sablon(HK_ODENECEK_VERGI_OIV), oiv);
        // With a free total the second own account call wins in both branches: types 1 to 4 end on
        // the other stocks account and type 5 on the purchase account, each with the expense in
        // the free goods role. Without a total the line stays on the sales account set first.
        if (I.SATIR_ISLEMTIPI >= 1 && I.SATIR_ISLEMTIPI <= 4) {
            AsilHesabiTanimdanAta(st.MUHASEBE_BEDELSIZ_SATISGELIRI, QStringLiteral("Satış Gelirleri"));
            if (araToplam) {
                AsilHesabiTanimdanAta(st.MUHASEBE_BEDELSIZ_DIGERSTOK, QStringLiteral("Diğer Stoklar"));
                Bedelsiz649HesabiAta(st.MUHASEBE_BEDELSIZ_GIDER, QStringLiteral("Bedelsiz Gider Hesabı"));
            }
        } else if (I.SATIR_ISLEMTIPI == 5) {
            AsilHesabiTanimdanAta(st.MUHASEBEKODUSATIS, QStringLiteral("Normal Satış Hesabı"));
            if (araToplam) {
                AsilHesabiTanimdanAta(st.MUHASEBEKODUALIS, QStringLiteral("Stok Alış Kodu"));
                Bedelsiz649HesabiAta(st.MUHASEBE_BEDELSIZ_GIDER, QStringLiteral("Bedelsiz Gider Hesabı"));
            }
        }
    }
}

// Finds the account for lines that name no master record. For cheques and notes it is the
// counterpart of AlinanCek and AlinanSenet: sending a cheque to the bank posts the portfolio here
// and the collection or collateral account there. A change to one side needs the matching change
// on the other.
void TBelirleyici::Yok() {
    const int kod = Donusumler::MetniTamsayiyaCevir(H.KOD);
    // Other stock movements: only the code, as the template's text.
    const auto sairStok = [&](std::initializer_list<THesapKoduSablonu> Sablonlar) {
        int n = 0;
        for (THesapKoduSablonu s : Sablonlar) {
            // Compares text, so "1" selects the second template while "01" or a blank selects
            // none. Neither the amount nor the used flag is set here, but the code still goes
            // through YevmiyeHesabiDogrula, without a name.
            if (H.KOD == QString::number(n)) Kodlar.ASIL.Hesap.Kodu = Sablon(s);
            ++n;
        }
    };
    switch (I.ISLEM_KODU) {
    case ikSairStokGiris:
        sairStok({HK_SAIR_GIRIS_MAL_FAZLA, HK_SAIR_GIRIS_HIBE, HK_SAIR_GIRIS_DIGER});
        break;
    case ikSairStokCikis:
        sairStok({HK_SAIR_CIKIS_MAL_NOKSAN, HK_SAIR_CIKIS_HIBE, HK_SAIR_CIKIS_HURDA, HK_SAIR_CIKIS_DIGER});
        break;
    case ikAlinanCekKarsiliksiz:
        Cek(HK_CEK_KARSILIKSIZ, KarsiliksizCekler);
        break;
    case ikAlinanCekCikisBanka:
        Cek(HK_CEK_PORFOYDE, PortfoydekiCekler);
        break;
    case ikAvukataCekCikisi:
    case ikAvukatCekIade:
        Cek(HK_CEK_AVUKATTA, AvukattakiCekler);
        break;
    case ikBankadanCekIade:
        // KOD tells which bank account the cheque comes back from: 0 is collection, 1 is
        // collateral. Any other value leaves the own account unused.
        if (kod == 0) Cek(HK_CEK_TAHSILDE, TahsildekiCekler);
        if (kod == 1) Cek(HK_CEK_TEMINATTA, TeminattakiCekler);
        break;
    case ikAlinanSenetProtesto:
        Senet(HK_SENET_PROTESTOLU, ProtestoluSenetler);
        break;
    case ikAlinanSenetCikisBanka:
        Senet(HK_SENET_PORTFOYDE, PortfoydekiSenetler);
        break;
    case ikAvukataSenetCikisi:
    case ikAvukatSenetIade:
        Senet(HK_SENET_AVUKATTA, AvukattakiSenetler);
        break;
    case ikBankadanSenetIade:
        if (kod == 0) Senet(HK_SENET_TAHSILDE, TahsildekiSenetler);
        if (kod == 1) Senet(HK_SENET_TEMINATTA, TeminattakiSenetler);
        break;
    case ikAidatTahakkuku:
        // The accrual's counter line: the dues income (the line's income account, else the
        // firm's income template), against the member's debit.
        AsilHesabiTanimdanAta(S.Gelir.MUHASEBE_KODU, S.Gelir.ADI);
        break;
    case ikAcilisDegeri:
    case ikAcilisAlinanCek:
    case ikAcilisVerilenCek:
    case ikAcilisAlinanSenet:
    case ikAcilisVerilenSenet:
        // All opening kinds balance against this single capital account, whose template is used
        // without expansion.
        AsilHesabiAta(Sablon(HK_KAYITLI_SERMAYE), QStringLiteral("Kayıtlı Sermaye"), QString());
        break;
    default:
        break;
    }
}

// Cheque rows read two different codes: dispatch to the bank looks at KOD, collection at KOD2.
void TBelirleyici::AlinanCek() {
    const int kod = Donusumler::MetniTamsayiyaCevir(H.KOD);
    const int kod2 = Donusumler::MetniTamsayiyaCevir(H.KOD2);
    switch (I.ISLEM_KODU) {
    // Kinds 29 and 33 have their counter line in Yok: for 29 it posts the bounced cheques account,
    // for 33 the collection or collateral account, each against the portfolio here.
    case 25:
    case 26:
    case 27:
    case 29:
    case 33:
    case 49:
    case 55:
    case 69:
        Cek(HK_CEK_PORFOYDE, PortfoydekiCekler);
        break;
    case ikAlinanCekTahsilat:
        // KOD2 names the account the cheque is collected from. A value outside 0 to 4 sets
        // nothing.
        if (kod2 == 0) Cek(HK_CEK_PORFOYDE, PortfoydekiCekler);
        if (kod2 == 1) Cek(HK_CEK_TAHSILDE, TahsildekiCekler);
        if (kod2 == 2) Cek(HK_CEK_TEMINATTA, TeminattakiCekler);
        if (kod2 == 3) Cek(HK_CEK_KARSILIKSIZ, KarsiliksizCekler);
        // A cheque collected through the lawyer posts to the line's current account; the matching
        // branch for notes uses the lawyer template instead.
        if (kod2 == 4) AsilHesabiTanimdanAta(S.Cari.MuhasebeKodu, QString::fromUtf8(AvukattakiCekler));
        break;
    case ikAlinanCekCikisBanka:
        if (kod == 0) Cek(HK_CEK_TAHSILDE, TahsildekiCekler);
        if (kod == 1) Cek(HK_CEK_TEMINATTA, TeminattakiCekler);
        break;
    // For 31 and 32 the bounced cheques account here stands against the lawyer account set in Yok.
    case 31:
    case 32:
    case 92:
        Cek(HK_CEK_KARSILIKSIZ, KarsiliksizCekler);
        break;
    default:
        break;
    }
}

// Follows the pattern of AlinanCek with the note kinds. Example: ikAlinanSenetCikisBanka with KOD
// 1 gives the collateral account here and the portfolio in Yok.
void TBelirleyici::AlinanSenet() {
    const int kod = Donusumler::MetniTamsayiyaCevir(H.KOD);
    const int kod2 = Donusumler::MetniTamsayiyaCevir(H.KOD2);
    switch (I.ISLEM_KODU) {
    case 37:
    case 38:
    case 39:
    case 41:
    case 45:
    case 50:
    case 55:
    case 71:
        Senet(HK_SENET_PORTFOYDE, PortfoydekiSenetler);
        break;
    case ikAlinanSenetTahsilat:
        if (kod2 == 0) Senet(HK_SENET_PORTFOYDE, PortfoydekiSenetler);
        if (kod2 == 1) Senet(HK_SENET_TAHSILDE, TahsildekiSenetler);
        if (kod2 == 2) Senet(HK_SENET_TEMINATTA, TeminattakiSenetler);
        if (kod2 == 3) Senet(HK_SENET_PROTESTOLU, ProtestoluSenetler);
        if (kod2 == 4) Senet(HK_SENET_AVUKATTA, AvukattakiSenetler);
        break;
    case ikAlinanSenetCikisBanka:
        if (kod == 0) Senet(HK_SENET_TAHSILDE, TahsildekiSenetler);
        if (kod == 1) Senet(HK_SENET_TEMINATTA, TeminattakiSenetler);
        break;
    case 43:
    case 44:
    case 93:
        Senet(HK_SENET_PROTESTOLU, ProtestoluSenetler);
        break;
    default:
        break;
    }
}

void TBelirleyici::Belirle() {
    // Clearing first keeps roles of the previous line from leaking into this one when the caller
    // reuses the structure.
    Kodlar = TMuhasebeHesapKodlari();
    const auto kdvAdi = [](Currency Oran, const char* Ek) {
        return QStringLiteral("%") + OranMetni(Oran.toDouble()) + QString::fromUtf8(Ek);
    };
    switch (I.TABLO_KODU) {
    case tkyok:
        Yok();
        break;
    case tkCari:
        AsilHesabiTanimdanAta(S.Cari.MuhasebeKodu, S.Cari.Unvani, S.Cari.Vergi_No_TCNo);
        break;
    case tkKasa:
        AsilHesabiTanimdanAta(S.Kasa.MUHASEBEKODU, S.Kasa.ADI);
        break;
    case tkstok:
        Stok();
        break;
    case tkBanka:
        AsilHesabiTanimdanAta(S.Banka.MuhasebeKodu,
                              S.Banka.Adi + u' ' + S.Banka.HesapNo + u' ' + S.Banka.Sube);
        break;
    case tkGider:
        // The loader fills MUHASEBE_ITHALAT only when the line has an import file, so this
        // condition and the loader's must stay the same.
        AsilHesabiTanimdanAta(I.ITHALATDOSYA.isEmpty() ? S.Gider.MUHASEBE_KODU : S.Gider.MUHASEBE_ITHALAT,
                              S.Gider.ADI);
        KdvHesabiAta(S.Gider.KDV_HES, kdvAdi(S.Gider.KDV_ORAN, " İndirilecek KDV"));
        StopajHesabiTanimdanAta(S.Gider.MUHASEBE_STOPAJ, QStringLiteral("Stopaj"));
        OtvHesabiAta(S.Gider.MUHASEBE_KODU, S.Gider.ADI);
        OivHesabiTanimdanAta(S.Gider.MUHASEBE_OZISLEM, QStringLiteral("Özel İletişim Vergisi"));
        break;
    case tkGelir:
        // The export file selects the income line's file account, as the loader fills it.
        AsilHesabiTanimdanAta(I.IHRACATDOSYA.isEmpty() ? S.Gelir.MUHASEBE_KODU : S.Gelir.MUHASEBE_ITHALAT,
                              S.Gelir.ADI);
        KdvHesabiAta(S.Gelir.KDV_HES, kdvAdi(S.Gelir.KDV_ORAN, " Hesaplanan KDV"));
        StopajHesabiTanimdanAta(S.Gelir.MUHASEBE_STOPAJ, QStringLiteral("Stopaj"));
        OtvHesabiAta(S.Gelir.MUHASEBE_OTV, QStringLiteral("Özel Tüketim Vergisi"));
        OivHesabiTanimdanAta(S.Gelir.MUHASEBE_OZISLEM, QStringLiteral("Özel İletişim Vergisi"));
        break;
    case tkAlinanCek:
        AlinanCek();
        break;
    case tkVerilenCek:
        // The loader has already expanded this code from the card of the line's own bank, so no
        // template is chosen here.
        AsilHesabiTanimdanAta(S.Kambiyo.MUHASEBE_VERILEN_CEK, QStringLiteral("VERİLEN ÇEKLER - ") +
                                                                  S.Kambiyo.BANKA_ADI + u' ' +
                                                                  S.Kambiyo.BANKA_HESAP_NO);
        break;
    case TkAlinanSenet:
        AlinanSenet();
        break;
    case tkVerilenSenet:
        Senet(HK_SENET_VERILEN, "Borç Senetleri");
        break;
    case tkVergiBenzeri:
        AsilHesabiTanimdanAta(S.VergiBenzeri.MUHASEBEKODU, S.VergiBenzeri.ADI);
        break;
    case tkUye:
        AsilHesabiTanimdanAta(S.Uye.MUHASEBE_KODU,
                              S.Uye.NC_ADI + u' ' + S.Uye.NC_SOYADI + u' ' + S.Uye.NC_TCKIMLIK);
        break;
    case tkVergiCeza:
        AsilHesabiAta(Sablon(HK_KAN_KAB_EDILMEYEN_GID), QStringLiteral("Kanunen Kabul Edilmeyen Giderler"),
                      QString());
        break;
    default:
        break;
    }
    // Runs after the switch for every table code, but only on debit lines; on credit lines
    // KdvHesabiAta has taken the withheld part off the VAT instead. The account comes from the
    // current account card even when the line is about stock or an expense.
    if (I.KDV_TEVKIFAT > Currency() && I.BORC > Currency())
        KdvTevkifatHesabiAta(S.Cari.KDV_TEVKIFAT, QStringLiteral("Tevkifatlı KDV"));

    // Unused roles are passed too and return early because their code is blank. Codes are
    // normalised in place, so the caller receives the text that was checked.
    for (TMuhasebeHesapKodu* r : {&Kodlar.ASIL, &Kodlar.KDV, &Kodlar.KDVTEVKIFAT, &Kodlar.STOPAJ, &Kodlar.OTV,
                                  &Kodlar.OIV, &Kodlar.BEDELSIZ})
        YevmiyeHesabiDogrula(*r);
}

} // namespace

// Passing an empty function removes the finder again.
void HesapBulucuAyarla(THesapBulucu B) {
    Bulucu() = std::move(B);
}

THesapPlaniKodTanimi CekHesapKodunuCoz(const TYevmiyeIslemDetay& Detay, int SatirNo, const QString& Sablon) {
    THesapPlaniKodTanimi r = Detay.KambiyoHesapKodunuCoz(SatirNo, Sablon, QStringLiteral("ÇEK"));
    // Cut after expansion, because the values put in for placeholders can make the code longer
    // than its template.
    r.HesapKodu = r.HesapKodu.left(HesapKodlari::HesapKoduUzunlugu);
    return r;
}

THesapPlaniKodTanimi SenetHesapKodunuCoz(const TYevmiyeIslemDetay& Detay, int SatirNo,
                                         const QString& Sablon) {
    THesapPlaniKodTanimi r = Detay.KambiyoHesapKodunuCoz(SatirNo, Sablon, QStringLiteral("SENET"));
    r.HesapKodu = r.HesapKodu.left(HesapKodlari::HesapKoduUzunlugu);
    return r;
}

void YevmiyeHesabiDogrula(TMuhasebeHesapKodu& Rol) {
    Rol.Hesap.Kodu.replace(QStringLiteral("  "), QStringLiteral(" "));
    // Tested after the blanks are normalised; a role without a code must not create an account.
    if (Rol.Hesap.Kodu.trimmed().isEmpty()) return;
    // An active plan takes precedence and the finder is not asked, so accounts are looked up and
    // added in one place during a voucher build.
    if (HesapKodlari::THesapPlani* plan = EtkinPlan()) {
        plan->KontrolEt(Rol.Hesap.Kodu, Rol.Hesap.Adi, true, Rol.Hesap.UstHesapAdi);
        return;
    }
    // The finder is tested before the call because calling an empty std::function throws. A code
    // it knows ends the check without touching the chart.
    if (Bulucu() && Bulucu()(Rol.Hesap.Kodu)) return;
    HesapKodlari::HesapKodlariniKontrolEt(Rol.Hesap.Kodu, Rol.Hesap.Adi, true, Rol.Hesap.UstHesapAdi);
}

// Remembers the plan that was active, so scopes can be nested. They must end in reverse order of
// creation, and Plan must outlive its scope.
THesapPlaniKapsami::THesapPlaniKapsami(HesapKodlari::THesapPlani& Plan) : fOnceki(EtkinPlan()) {
    EtkinPlan() = &Plan;
}

THesapPlaniKapsami::~THesapPlaniKapsami() {
    EtkinPlan() = fOnceki;
}

void YevmiyeHesapKodlariBelirle(const TYevmiyeIslemDetay& Detay, int SatirNo, TMuhasebeHesapKodlari& Kodlar) {
    // The temporary lives until the end of this statement, long enough for the references it
    // holds.
    TBelirleyici(Detay, SatirNo, Kodlar).Belirle();
}

} // namespace YevmiyeHesapKodlari
