/*
 * Imports new customer or stock cards from a legacy .kxb table or from the first sheet of an .xlsx
 * workbook. DosyaOku picks the reader by file extension, and both readers produce the same kind of
 * row: a map whose keys are the database column names, with a balance and its side for customers.
 * Denetle lists the problems of those rows, and Aktar inserts them, a customer with a balance
 * together with its opening slip. Aktar does not repeat the checks, so Denetle has to come first.
 * Existing cards are not updated: a code that is already stored is reported as an error.
 */
#include "modules/imports/VeriAktarimSihirbazi.h"

#include "core/lib/Donusumler.h"
#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "core/schema/SayacServisi.h"
#include "import/DosyadanAktarim.h"
#include "import/XlsxOkuyucu.h"
#include "import/legacy/Dosya2Kavlor.h"
#include "modules/common/Numaralama.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QFileInfo>
#include <QHash>

namespace VeriAktarimSihirbazi {

using namespace AktarimOrtak;

namespace {

constexpr int ikAcilisDegeri = 55;

// Widths of the columns written (0: not a text).
const QHash<QString, TAlanTanimi>& Tanimlar() {
    // One table serves both CARI and STOK, so a column name found in both, such as PASIF or
    // MUHASEBE_KODU, has a single entry. KartYaz looks up each column here and gets a default
    // definition for a name that is missing, so a column newly filled by a reader must be added.
    static const QHash<QString, TAlanTanimi> t = [] {
        QHash<QString, TAlanTanimi> h;
        const TAlanTanimi liste[] = {
            {"KODU", atMetin, 15},
            {"UNVANI", atMetin, 50},
            {"ADI_SOYADI", atMetin, 50},
            {"HESAP_TIPI", atTamsayi, 0},
            {"VERGI_DAIRESI", atMetin, 50},
            {"VERGI_NO_TCNO", atMetin, 11},
            {"ADRES1", atMetin, 50},
            {"ADRES2", atMetin, 50},
            {"ADRES_ILILCE", atMetin, 35},
            {"IS_TELEFONU1", atMetin, 20},
            {"IS_TELEFONU2", atMetin, 20},
            {"FAKS1", atMetin, 20},
            {"FAKS2", atMetin, 20},
            {"CEP_TELEFONU1", atMetin, 20},
            {"CEP_TELEFONU2", atMetin, 20},
            {"FATURA_UNVANI", atMetin, 105},
            {"FATURA_ADRESI1", atMetin, 50},
            {"FATURA_ADRESI2", atMetin, 50},
            {"FATURA_ADRESI_ILILCE", atMetin, 30},
            {"BOLGESI", atMetin, 30},
            {"FIRMA_YETKILISI", atMetin, 20},
            {"MUHASEBE_YETKILISI", atMetin, 20},
            {"WEB", atMetin, 30},
            {"EPOSTA", atMetin, 60},
            {"ISKONTO_ORANI_1", atOndalik, 0},
            {"ISKONTO_ORANI_2", atOndalik, 0},
            {"VADE_GUN_SAYISI", atTamsayi, 0},
            {"RISK_LIMITI", atPara, 0},
            {"LIMIT_UYARISI", atTamsayi, 0},
            {"ILISKILI_CARI_KODU", atMetin, 15},
            {"MUHASEBE_KODU", atMetin, 20},
            {"MUHASEBE_ALINAN_AVANS", atMetin, 20},
            {"MUHASEBE_VERILEN_AVANS", atMetin, 20},
            {"PASIF", atMetin, 1},
            {"STOK_KODU", atMetin, 30},
            {"STOK_ADI", atMetin, 75},
            {"BARKOD", atMetin, 35},
            {"STOK_TURU", atTamsayi, 0},
            {"GRUPLA", atTamsayi, 0},
            {"BIRIM", atMetin, 15},
            {"ALISKDVORAN", atOndalik, 0},
            {"SATISKDVORAN", atOndalik, 0},
            {"TL_ALIS_FIYATI", atPara, 0},
            {"TL_PAR_SATIS_FIYATI", atOndalik, 0},
            {"TL_TOPTAN_SATIS_FIYATI", atPara, 0},
            {"GRUP_KODU", atMetin, 30},
            {"MUHASEBE_KODU_SATIS", atMetin, 20},
            {"MUHASEBE_KODU_YDSATIS", atMetin, 20},
            {"MUHASEBE_KODU_SATIS_IADE", atMetin, 20},
        };
        for (const TAlanTanimi& a : liste)
            h.insert(QString::fromLatin1(a.Alan), a);
        return h;
    }();
    return t;
}

QString Kod(const char* c) {
    return QString::fromLatin1(c);
}

// A blank text is not entered in the map, and since KartYaz names only the columns in the map, the
// INSERT then leaves that column out. The test trims, but the value is stored as it came.
void MetinKoy(QMap<QString, Variant>& A, const char* Alan, const QString& Deger) {
    if (!Deger.trimmed().isEmpty()) A.insert(Kod(Alan), Variant(Deger));
}

// Falls back to a plain joined code when the proper one cannot be built, so one odd row does not
// end the reading. The fallback drops the group: "340", group "BAYI" and record "C001" give "340
// C001". The cut at 20 is the width of the ledger code columns in Tanimlar.
QString MuhasebeKodu(const QString& Ana, const QString& Grup, const QString& Kayit, const QString& Ek = {}) {
    try {
        return Kitaplik::MuhasebeKoduOlustur(Ana, Grup, Kayit, Ek);
    } catch (const std::exception&) {
        return QStringList({Ana, Kayit, Ek}).join(u' ').simplified().left(20);
    }
}

// Reads a legacy table, one card from each record. The database is not needed, because customer
// codes are made from the record number and stock codes come from the file.
std::vector<TKartSatiri> TablodanOku(const QString& Dosya, TAktarimTuru Tur) {
    std::vector<TKartSatiri> r;
    Dosya2Kavlor::TDosya2Kavlor t;
    t.Ac2(1, Dosya, 66);
    if (!t.Acik())
        throw EAktarimHatasi(
            QStringLiteral("%1 bir veri dosyası olarak açılamadı.").arg(QFileInfo(Dosya).fileName()));
    // Reads from the record last chosen with SetKayitNo, and its field numbers start at 1, unlike
    // the cell indexes in ExceldenOku.
    const auto alan = [&](int n) {
        const Variant v = t.VeriAl(QString(), n);
        return v.isNullOrEmpty() ? QString() : v.toString().trimmed();
    };
    for (int n = 1; n <= t.KayitSayisi(); ++n) {
        t.SetKayitNo(n);
        TKartSatiri s;
        s.SatirNo = n;
        auto& a = s.Alanlar;
        if (Tur == atCariHesaplar) {
            // Record 12 becomes code "0000012" with the ledger code "120 0000012". Reading the
            // same file again gives the same codes, so Denetle reports a second import as already
            // defined.
            const QString kod = QStringLiteral("%1").arg(n, 7, 10, QChar(u'0'));
            a.insert(Kod("KODU"), Variant(kod));
            a.insert(Kod("HESAP_TIPI"), Variant(1));
            MetinKoy(a, "UNVANI", alan(1));
            MetinKoy(a, "VERGI_DAIRESI", alan(3));
            MetinKoy(a, "VERGI_NO_TCNO", alan(2));
            MetinKoy(a, "ADRES1", alan(4));
            MetinKoy(a, "ADRES2", alan(5));
            MetinKoy(a, "IS_TELEFONU1", alan(6).remove(u' '));
            MetinKoy(a, "IS_TELEFONU2", alan(7).remove(u' '));
            MetinKoy(a, "FAKS1", alan(8));
            // The table supplies one title and one address, so the invoice fields are filled from
            // the same fields 1, 4 and 5.
            MetinKoy(a, "FATURA_UNVANI", alan(1));
            MetinKoy(a, "FATURA_ADRESI1", alan(4));
            MetinKoy(a, "FATURA_ADRESI2", alan(5));
            a.insert(Kod("MUHASEBE_KODU"), Variant(QStringLiteral("120 ") + kod));
        } else {
            const QString kod = alan(1);
            // A record without a code leaves STOK_KODU out of the map, which makes Kod() empty and
            // lets Denetle report the row.
            MetinKoy(a, "STOK_KODU", kod);
            MetinKoy(a, "STOK_ADI", alan(2));
            a.insert(Kod("STOK_TURU"), Variant(3));
            a.insert(Kod("GRUPLA"), Variant(1));
            static const char* const birimler[] = {"Gr", "Kg", "Adet", "Ml", "Lt", "Cm", "Metre"};
            bool ok = false;
            // The field is a position in birimler: "2" gives "Adet". The ok flag matters because
            // toInt returns 0 on failure, which would turn a text into "Gr". Anything outside 0 to
            // 6 leaves the card without BIRIM. The 7 is the length of the list and must follow it.
            const int b = alan(3).toInt(&ok);
            if (ok && b >= 0 && b < 7) a.insert(Kod("BIRIM"), Variant(Kod(birimler[b])));
            a.insert(Kod("ALISKDVORAN"), Variant(18.0));
            a.insert(Kod("SATISKDVORAN"), Variant(18.0));
            // The 18 inside the three ledger codes repeats the rate set just above, so they have
            // to change together. Code "A1" gives "153 18 A1", "600 18 A1" and "610 18 A1".
            a.insert(Kod("MUHASEBE_KODU"), Variant(QStringLiteral("153 18 ") + kod));
            a.insert(Kod("MUHASEBE_KODU_SATIS"), Variant(QStringLiteral("600 18 ") + kod));
            a.insert(Kod("MUHASEBE_KODU_SATIS_IADE"), Variant(QStringLiteral("610 18 ") + kod));
        }
        a.insert(Kod("PASIF"), Variant(QStringLiteral("F")));
        r.push_back(std::move(s));
    }
    t.Kapat();
    return r;
}

// Reads the sheet into rows without writing anything; the database serves only to find the first
// free code. The old .xls format is turned away before the workbook reader is given the file.
std::vector<TKartSatiri> ExceldenOku(fb::Database& Db, const QString& Dosya, TAktarimTuru Tur) {
    if (DosyadanAktarim::EskiExcelDosyasi(Dosya))
        throw EAktarimHatasi(
            QStringLiteral("%1 eski Excel biçiminde (.xls) kaydedilmiş; bu biçim okunamıyor. Dosyayı "
                           "Excel Çalışma Kitabı (.xlsx) olarak kaydedip yeniden seçiniz.")
                .arg(QFileInfo(Dosya).fileName()));
    const XlsxOkuyucu::TCalismaSayfasi sayfa = XlsxOkuyucu::IlkSayfayiOku(Dosya);
    // Asked once, then counted on in memory: the rows are not stored while reading, so asking
    // again would yield the same code. If a generated code also appears as a typed one in the
    // sheet, Denetle reports the pair as a duplicate.
    QString siradaki =
        Tur == atCariHesaplar ? OrtakIslemler::SonrakiCariKodu(Db, 1) : OrtakIslemler::SonrakiStokKodu(Db, 1);
    std::vector<TKartSatiri> r;
    // Row 1 is skipped as the heading. SatirNo is the sheet's own row number, so messages point to
    // the row the user sees.
    for (int satir = 2; satir <= sayfa.SatirSayisi(); ++satir) {
        QList<Variant> d;
        for (int c = 1; c <= 33; ++c)
            d << sayfa.Hucre(satir, c);
        // Takes the sheet column counted from 1, while Metin, HamMetin, Sayi and Tamsayi take the
        // list index counted from 0. Column D is therefore dolu(4) but Tamsayi(d, 3).
        const auto dolu = [&](int c) { return !Metin(d, c - 1).isEmpty(); };
        TKartSatiri s;
        s.SatirNo = satir;
        auto& a = s.Alanlar;
        QString kod = Metin(d, 0);
        // A wholly blank row inside the sheet also uses up a code here; Denetle then reports it
        // for its missing name.
        if (kod.isEmpty()) {
            kod = siradaki;
            siradaki = Donusumler::BelgeNoArttir(siradaki, 1);
        }
        if (Tur == atCariHesaplar) {
            a.insert(Kod("KODU"), Variant(kod));
            MetinKoy(a, "UNVANI", HamMetin(d, 1));
            MetinKoy(a, "ADI_SOYADI", HamMetin(d, 2));
            // An empty type is a buyer (0); the ledger's main account then is 120.
            const int tip = dolu(4) ? Tamsayi(d, 3) : 0;
            a.insert(Kod("HESAP_TIPI"), Variant(tip));
            MetinKoy(a, "VERGI_DAIRESI", HamMetin(d, 4));
            MetinKoy(a, "VERGI_NO_TCNO", HamMetin(d, 5));
            const char* metinler[] = {"ADRES1", "ADRES2", "ADRES_ILILCE",  "IS_TELEFONU1", "IS_TELEFONU2",
                                      "FAKS1",  "FAKS2",  "CEP_TELEFONU1", "CEP_TELEFONU2"};
            for (int i = 0; i < 9; ++i)
                MetinKoy(a, metinler[i], HamMetin(d, 8 + i));
            // An empty invoice cell takes the value of the matching general field from the map, so
            // those fields must be entered before these calls. If both are empty the column is
            // left out.
            const auto yedek = [&](const char* Alan, int c, const char* Yedek) {
                const QString v = HamMetin(d, c);
                MetinKoy(a, Alan, v.trimmed().isEmpty() ? a.value(Kod(Yedek)).toString() : v);
            };
            yedek("FATURA_UNVANI", 17, "UNVANI");
            yedek("FATURA_ADRESI1", 18, "ADRES1");
            yedek("FATURA_ADRESI2", 19, "ADRES2");
            yedek("FATURA_ADRESI_ILILCE", 20, "ADRES_ILILCE");
            MetinKoy(a, "BOLGESI", HamMetin(d, 21));
            // For customers the group is used only to build the ledger codes and is not stored in
            // a column of its own.
            const QString grup = Metin(d, 22);
            MetinKoy(a, "FIRMA_YETKILISI", HamMetin(d, 23));
            MetinKoy(a, "MUHASEBE_YETKILISI", HamMetin(d, 24));
            MetinKoy(a, "WEB", HamMetin(d, 25));
            MetinKoy(a, "EPOSTA", HamMetin(d, 26));
            a.insert(Kod("ISKONTO_ORANI_1"), Variant(Sayi(d, 27)));
            a.insert(Kod("ISKONTO_ORANI_2"), Variant(Sayi(d, 28)));
            a.insert(Kod("VADE_GUN_SAYISI"), Variant(Tamsayi(d, 29)));
            a.insert(Kod("RISK_LIMITI"), Variant(Currency::fromDouble(Sayi(d, 30))));
            a.insert(Kod("LIMIT_UYARISI"), Variant(Tamsayi(d, 31)));
            MetinKoy(a, "ILISKILI_CARI_KODU", HamMetin(d, 32));
            a.insert(Kod("PASIF"), Variant(QStringLiteral("F")));
            a.insert(Kod("MUHASEBE_ALINAN_AVANS"), Variant(MuhasebeKodu(QStringLiteral("340"), grup, kod)));
            a.insert(Kod("MUHASEBE_VERILEN_AVANS"), Variant(MuhasebeKodu(QStringLiteral("159"), grup, kod)));
            // A filled type cell becomes the main account, padded to three digits: 320 gives "320"
            // and 5 gives "005".
            a.insert(Kod("MUHASEBE_KODU"),
                     Variant(MuhasebeKodu(dolu(4) ? QStringLiteral("%1").arg(tip, 3, 10, QChar(u'0'))
                                                  : QStringLiteral("120"),
                                          grup, kod)));
            // A negative amount without a side is a credit of its absolute value.
            const double tutar = Sayi(d, 6);
            // With -150 and an empty side the row gets Taraf 1 and Bakiye 150.00. If the side cell
            // is filled it decides alone: -150 with side 0 is a debit of 150.00.
            s.Taraf = dolu(8) ? Tamsayi(d, 7) : (tutar < 0 ? 1 : 0);
            // The cell must read exactly like the number taken from it; "B" or "01" does not, and
            // gets -1. Denetle reports that, as it does a side of 2, so a mistyped side is not
            // silently booked as a debit.
            if (dolu(8) && Metin(d, 7) != QString::number(s.Taraf)) s.Taraf = -1;
            s.Bakiye = Currency::fromDouble(std::fabs(tutar));
        } else {
            a.insert(Kod("STOK_KODU"), Variant(kod));
            MetinKoy(a, "BARKOD", HamMetin(d, 1));
            MetinKoy(a, "STOK_ADI", HamMetin(d, 2));
            a.insert(Kod("STOK_TURU"), Variant(dolu(4) ? Tamsayi(d, 3) : 3));
            a.insert(Kod("BIRIM"), Variant(dolu(5) ? HamMetin(d, 4) : QStringLiteral("Adet")));
            // Only an empty cell takes 18; a rate of 0 typed in the sheet stays 0.
            const double alis = dolu(6) ? Sayi(d, 5) : 18, satis = dolu(7) ? Sayi(d, 6) : 18;
            a.insert(Kod("ALISKDVORAN"), Variant(alis));
            a.insert(Kod("SATISKDVORAN"), Variant(satis));
            a.insert(Kod("TL_ALIS_FIYATI"), Variant(Currency::fromDouble(Sayi(d, 7))));
            a.insert(Kod("TL_PAR_SATIS_FIYATI"), Variant(Sayi(d, 8)));
            a.insert(Kod("TL_TOPTAN_SATIS_FIYATI"), Variant(Currency::fromDouble(Sayi(d, 9))));
            const int grupla = dolu(11) ? Tamsayi(d, 10) : 0;
            a.insert(Kod("GRUPLA"), Variant(grupla));
            // The group is read only when GRUPLA is 0, so with other values neither GRUP_KODU nor
            // the ledger codes contain it.
            const QString grup = grupla == 0 ? Metin(d, 11) : QString();
            MetinKoy(a, "GRUP_KODU", grup);
            const QString ana = dolu(13) ? Metin(d, 12) : QStringLiteral("153");
            // The rate enters the ledger code as a whole number of at least two digits: 8 gives
            // "08", 18 gives "18". The purchase account uses the purchase rate, the 600, 601 and
            // 610 accounts the sales rate.
            const QString a2 = QStringLiteral("%1").arg(int(alis), 2, 10, QChar(u'0')),
                          s2 = QStringLiteral("%1").arg(int(satis), 2, 10, QChar(u'0'));
            // With GRUPLA 0 the stocks of a group share their accounts: group "A" at 18 is built
            // from "153", "18" and "GA". With 1 the stock's own code is the last part, giving each
            // stock its own. Other values get no ledger codes.
            if (grupla == 0 || grupla == 1) {
                const QString kayit = grupla == 0 ? QStringLiteral("G") + grup : grup;
                const QString ek = grupla == 0 ? QString() : kod;
                a.insert(Kod("MUHASEBE_KODU"), Variant(MuhasebeKodu(ana, a2, kayit, ek)));
                a.insert(Kod("MUHASEBE_KODU_SATIS"),
                         Variant(MuhasebeKodu(QStringLiteral("600"), s2, kayit, ek)));
                a.insert(Kod("MUHASEBE_KODU_YDSATIS"),
                         Variant(MuhasebeKodu(QStringLiteral("601"), s2, kayit, ek)));
                a.insert(Kod("MUHASEBE_KODU_SATIS_IADE"),
                         Variant(MuhasebeKodu(QStringLiteral("610"), s2, kayit, ek)));
            }
            a.insert(Kod("PASIF"), Variant(QStringLiteral("F")));
        }
        r.push_back(std::move(s));
    }
    return r;
}

// The key list of the map both names the columns in the INSERT and drives the parameters, so the
// two cannot disagree. It runs in the caller's transaction and does not commit.
void KartYaz(fb::Database& Db, fb::Transaction& Tr, const TKartSatiri& s, TAktarimTuru Tur) {
    QStringList adlar = s.Alanlar.keys();
    fb::Statement st(&Db, &Tr);
    st.SetSQL(EklemeSQL(Tur == atCariHesaplar ? QStringLiteral("CARI") : QStringLiteral("STOK"), adlar));
    for (const QString& a : adlar)
        ParametreYaz(st, Tanimlar().value(a), s.Alanlar.value(a));
    st.ExecQuery();
    st.Close();
}

} // namespace

// Works for both kinds of row: KODU is present only on customers, and a stock falls through to
// STOK_KODU. Empty when neither was entered.
QString TKartSatiri::Kod() const {
    const Variant v = Alanlar.value(QStringLiteral("KODU"), Alanlar.value(QStringLiteral("STOK_KODU")));
    return v.isNullOrEmpty() ? QString() : v.toString().trimmed();
}

// Looks at UNVANI or STOK_ADI only, so a customer with just ADI_SOYADI counts as nameless in
// Denetle.
QString TKartSatiri::Ad() const {
    const Variant v = Alanlar.value(QStringLiteral("UNVANI"), Alanlar.value(QStringLiteral("STOK_ADI")));
    return v.isNullOrEmpty() ? QString() : v.toString().trimmed();
}

std::vector<TKartSatiri> DosyaOku(fb::Database& Db, const QString& Dosya, TAktarimTuru Tur) {
    if (!QFileInfo(Dosya.trimmed()).isFile())
        throw EAktarimHatasi(QStringLiteral("Aktarım yapmak istediğiniz dosya bulunamadı."));
    try {
        if (QFileInfo(Dosya).suffix().toLower() == QLatin1String("kxb"))
            return TablodanOku(Dosya.trimmed(), Tur);
        return ExceldenOku(Db, Dosya.trimmed(), Tur);
    } catch (const EAktarimHatasi&) {
        // Import errors already carry a message for the user and pass unchanged; the other
        // standard exceptions are converted below, so callers have one type to catch.
        throw;
    } catch (const std::exception& e) {
        throw EAktarimHatasi(QString::fromUtf8(e.what()));
    }
}

// Collects all the problems and does not stop at the first; one row can yield several. Only an
// empty code ends the checks of a row, since the other messages quote it.
std::vector<TSatirHatasi> Denetle(fb::Database& Db, const std::vector<TKartSatiri>& Satirlar,
                                  TAktarimTuru Tur) {
    std::vector<TSatirHatasi> r;
    const QHash<QString, int> mevcut =
        Tur == atCariHesaplar ? KodSayilari(Db, QStringLiteral("CARI"), QStringLiteral("KODU"))
                              : KodSayilari(Db, QStringLiteral("STOK"), QStringLiteral("STOK_KODU"));
    // Must equal the widths of KODU and STOK_KODU in Tanimlar.
    const int genislik = Tur == atCariHesaplar ? 15 : 30;
    QHash<QString, int> dosyada;
    for (const TKartSatiri& s : Satirlar) {
        const auto hata = [&](const QString& m) { r.push_back({s.SatirNo, m}); };
        const QString kod = s.Kod();
        if (kod.isEmpty()) {
            hata(QStringLiteral("Kodu boş."));
            continue;
        }
        if (s.Ad().isEmpty()) hata(QStringLiteral("\"%1\" kodunun adı boş.").arg(kod));
        if (kod.size() > genislik)
            hata(QStringLiteral("\"%1\" kodu %2 karakterden uzun.").arg(kod).arg(genislik));
        if (mevcut.contains(kod)) hata(QStringLiteral("\"%1\" kodu zaten tanımlı.").arg(kod));
        // The row remembered is the first one with the code: if it stands in rows 2, 5 and 9, both
        // 5 and 9 are reported with a reference to row 2.
        if (dosyada.contains(kod))
            hata(QStringLiteral("\"%1\" kodu dosyada %2. satırda da var.").arg(kod).arg(dosyada.value(kod)));
        else
            dosyada.insert(kod, s.SatirNo);
        if (s.Taraf != 0 && s.Taraf != 1)
            hata(QStringLiteral("\"%1\" kodunun bakiye tipi 0 (borç) ya da 1 (alacak) olmalı.").arg(kod));
    }
    return r;
}

// Each row is saved on its own, so the cards written before a stop or an error remain. A false
// result from SirayleYaz is passed on as Durduruldu.
TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TKartSatiri>& Satirlar, TAktarimTuru Tur, int CalismaYili,
                     const TIlerleme& Ilerleme) {
    using namespace OrtakIslemler;
    TAktarimSonucu sonuc;
    TBelgeZinciri zincir(Db, Sayac, nullptr);
    const TDateTime tarih = AcilisTarihi(CalismaYili);
    sonuc.Durduruldu = !SirayleYaz(int(Satirlar.size()), Ilerleme, [&](int i) {
        const TKartSatiri& s = Satirlar[size_t(i)];
        // A row with a balance but an invalid side would go to the other branch and be written
        // without its opening, which is why Denetle has to have passed first.
        if (Tur == atCariHesaplar && s.Bakiye > Currency() && (s.Taraf == 0 || s.Taraf == 1)) {
            const QString kod = s.Kod(), unvan = s.Ad();
            TBelgeKaydi b;
            IslemListesiKaydiTemizle(b.Baslik);
            b.Baslik.ISLEM_KODU = ikAcilisDegeri;
            b.Baslik.CARI_KOD = kod;
            b.Baslik.TARIH = b.Baslik.VADE = tarih;
            b.Baslik.ACIKLAMA = QStringLiteral("Açılış Bakiyesi ") + unvan;
            b.Baslik.TUTAR = s.Bakiye;
            b.Baslik.DOVIZ_CINSI = -1;
            b.Baslik.KOD = QString::number(s.Taraf);
            TIslemKaydi r;
            IslemKaydiTemizle(r);
            r.ISLEM_KODU = ikAcilisDegeri;
            r.CARI_KOD = kod;
            r.TARIH = r.VADE = tarih;
            r.DOVIZ_CINSI = -1;
            r.ACIKLAMA = QStringLiteral("Açılış Bakiyesi >> ") + unvan;
            const Currency tutar = Donusumler::TutarYuvarlaCurrency(s.Bakiye);
            // Both lines carry the same amount, one as debit and one as credit. Only the line on
            // the customer's side gets TABLO_KODU 1, the ledger code and the name: 1500.00 with
            // Taraf 1 marks the credit line.
            TIslemKaydi borc = r, alacak = r;
            borc.BORC = tutar;
            alacak.ALACAK = tutar;
            TIslemKaydi& taraf = s.Taraf == 0 ? borc : alacak;
            taraf.TABLO_KODU = 1;
            taraf.MUHASEBE_KODU = s.Alanlar.value(QStringLiteral("MUHASEBE_KODU")).toString();
            taraf.HESAP_ADI = unvan;
            // The lines are copied here, so everything set through taraf has to come before.
            b.Satirlar = {borc, alacak};
            b.LogAciklama = b.Baslik.ACIKLAMA;
            // The card is inserted through the transaction handed to this step and not through one
            // of its own, which ties it to the saving of its opening slip.
            b.IcAdimlar = [&](fb::Transaction& Tr, int) { KartYaz(Db, Tr, s, Tur); };
            zincir.BelgeKaydet(b);
            ++sonuc.Acilis;
        } else {
            // A card without an opening needs no slip, so it gets a short write transaction of its
            // own, with the same waiting time as the document chain.
            OrtakIslemler::TSorguKapsami::TYazma yazma(Db, KayitIslemiParametreleri(zincir.BeklemeSuresiMs));
            KartYaz(Db, yazma.Tr, s, Tur);
            yazma.Onayla();
        }
        // Reached only after the row was saved; a row that throws is not counted.
        ++sonuc.Yazilan;
    });
    return sonuc;
}

} // namespace VeriAktarimSihirbazi
