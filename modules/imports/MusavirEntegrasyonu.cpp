/*
 * Exports one month of ISLEMLER rows to a table file and offers two checks on the same movements.
 * DisaAktar prepares the folder, loads the account cards, moves an earlier file of the month aside
 * and only then creates the new table and fills it row by row. IslemEntegreEdilir and the row's
 * own ENTEGRE_EDILSIN mark decide what is written, while HesapKoduGecerli only produces warnings.
 * KontrolRaporu and HataliKayitlar read the database independently of the export and change
 * nothing.
 */
#include "modules/imports/MusavirEntegrasyonu.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "import/legacy/Dosya2Kavlor.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/imports/AktarimOrtak.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cmath>

namespace MusavirEntegrasyonu {

namespace {

// The index file (".kxm") beside a month's file.
QString IndeksDosyasi(const QString& Dosya) {
    // Only the last extension is replaced: "F_2024-01.OCAK.KXB" gives "F_2024-01.OCAK.kxm". The
    // extra 1 removes the dot, so the name must have an extension.
    const QFileInfo f(Dosya);
    return Dosya.left(Dosya.size() - f.suffix().size() - 1) + QStringLiteral(".kxm");
}

// Part of an account card, held in memory for the export; a row whose account is unknown gets an
// empty one.
struct TCariBilgi {
    QString Unvan, TC, VergiDairesi;
};

// Both ends belong to the month, as the queries compare with >= and <=. For a February of 29 days,
// 28 days are added to the 1st, giving the 29th. Ay must be 1 to 12, or the date is invalid.
void Aralik(int Yil, int Ay, TDateTime& Bas, TDateTime& Son) {
    const QDate b(Yil, Ay, 1);
    Bas = TDateTime::fromQDate(b);
    Son = TDateTime::fromQDate(b.addDays(b.daysInMonth() - 1));
}

} // namespace

const QStringList& Aylar() {
    static const QStringList a = {
        QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
        QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
        QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
        QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
    return a;
}

bool HesapKoduGecerli(const QString& Kod) {
    if (Kod.trimmed().isEmpty() || Kod.contains(QStringLiteral("  "))) return false;
    for (const QChar c : Kod) {
        const ushort u = c.unicode();
        // The ranges leave out digits, letters, the colon, semicolon, equals sign, underscore and
        // backtick, which are therefore accepted. "120 01 001" passes, while "120.01" fails on the
        // full stop (46).
        if ((u >= 33 && u <= 47) || u == 60 || (u >= 62 && u <= 64) || (u >= 91 && u <= 94) ||
            (u >= 123 && u <= 126))
            return false;
    }
    return true;
}

QString VergiDairesiKisalt(const QString& V) {
    // The blanks on both sides are part of the match: "KADIKÖY VERGİ DAİRESİ" becomes "KADIKÖY",
    // but a text that ends in " VERGİ" stays whole. The comparison is case-sensitive, so
    // lower-case names are not shortened.
    int i = V.indexOf(QStringLiteral(" VERGİ "));
    if (i < 0) i = V.indexOf(QStringLiteral(" MAL "));
    return i < 0 ? V : V.left(i);
}

QString KdvKodu(int IslemKodu, double KdvOrani) {
    // The rate is rounded to a whole number and padded to two digits: 18 gives "18" and 1 gives
    // "01", so kind 11 at 1 percent yields "191 01". Kind 12 ignores the rate.
    const QString oran = QStringLiteral("%1").arg(int(std::lround(KdvOrani)), 2, 10, QChar(u'0'));
    switch (IslemKodu) {
    case 11:
    case 14:
    case 23:
        return QStringLiteral("191 ") + oran;
    case 12:
        return QStringLiteral("391 90");
    case 13:
    case 24:
        return QStringLiteral("391 ") + oran;
    default:
        return {};
    }
}

// A kind not listed here is exported, so a new kind that must stay out has to be added.
// KontrolRaporu has its own, different list inside its SQL; a change here does not reach that
// report.
bool IslemEntegreEdilir(int IslemKodu) {
    switch (IslemKodu) {
    case 15:
    case 16:
    case 17:
    case 18:
    case 21:
    case 22:
    case 55:
    case 66: // cancelled documents
    case 133:
    case 134:
        return false;
    default:
        return true;
    }
}

QString YedekAdi(const QString& Dosya, const QDateTime& An) {
    // Four characters are cut for ".KXB", so Dosya must end in an extension of that length.
    // "F_2024-01.OCAK.KXB" kept at 09:30:00 ends in "-093000.YEDEK.KXB", and a second one within
    // the same second in "-093000-2.YEDEK.KXB".
    const QString govde = Dosya.left(Dosya.size() - 4) + An.toString(QStringLiteral(".yyyyMMdd-HHmmss"));
    for (int n = 1;; ++n) {
        const QString ad =
            govde + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".YEDEK.KXB");
        // The index name is tested as well because DisaAktar moves the index file along with the
        // table, and both need a free name.
        if (!QFile::exists(ad) && !QFile::exists(IndeksDosyasi(ad))) return ad;
    }
}

QString DosyaYolu(const QString& Klasor, const QString& FirmaKodu, int Yil, int Ay) {
    QString firma = FirmaKodu;
    // Separators inside the firm code would otherwise be read as folders: "A/B" for January 2024
    // gives "A_B_2024-01.OCAK.KXB" in the chosen folder.
    for (const QChar c : QStringLiteral("/\\:*?\"<>|"))
        firma.replace(c, u'_');
    firma.replace(QStringLiteral(".."), QStringLiteral("_"));
    const QString ad = Donusumler::BuyukHarfTR(QStringLiteral("%1_%2-%3.%4.KXB")
                                                   .arg(firma)
                                                   .arg(Yil, 4, 10, QChar(u'0'))
                                                   .arg(Ay, 2, 10, QChar(u'0'))
                                                   .arg(Aylar().value(Ay - 1)));
    // The folder is joined after the upper-casing, so its spelling stays as given and still
    // matches on a case-sensitive file system.
    return QDir(Klasor).filePath(ad);
}

std::vector<TKontrolSatiri> KontrolRaporu(fb::Database& Db, int Yil, int Ay) {
    TDateTime bas, son;
    Aralik(Yil, Ay, bas, son);
    std::vector<TKontrolSatiri> r;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral(
            "SELECT * FROM ISLEMLER WHERE ISLEM_KODU NOT IN (55, 17, 15, 21, 57, 20, 19, 22, 59, 64, "
            "63, 18, 16) AND TARIH >= :T1 AND TARIH <= :T2 ORDER BY TARIH, ISLEM_ID, IIF(BORC > 0, 0, 1)"),
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("T1"))->SetAsDate(bas);
            q.ParamByName(QStringLiteral("T2"))->SetAsDate(son);
        },
        [&r](fb::Statement& q) {
            // The values fill TKontrolSatiri by position. Neighbouring members often share a type,
            // so a swapped pair would compile and show up only as wrong columns.
            r.push_back({AlanOkuma::Tamsayi(q, "ID"), AlanOkuma::Tamsayi(q, "ISLEM_ID"),
                         AlanOkuma::Tamsayi(q, "ISLEM_KODU"), AlanOkuma::Tamsayi(q, "TABLO_KODU"),
                         AlanOkuma::Zaman(q, "TARIH"), AlanOkuma::KirpikMetin(q, "BELGE_NO"),
                         AlanOkuma::KirpikMetin(q, "TCKIMLIKNO"), AlanOkuma::KirpikMetin(q, "MUHASEBE_KODU"),
                         AlanOkuma::KirpikMetin(q, "HESAP_ADI"), AlanOkuma::KirpikMetin(q, "ACIKLAMA"),
                         AlanOkuma::Para(q, "BORC"), AlanOkuma::Para(q, "ALACAK")});
        });
    return r;
}

// Covers the whole table, not one month. Each line is rounded to two decimals before summing, so a
// debit of 100.004 against a credit of 100.00 counts as balanced. Lines are grouped by document
// ID, kind, date and number together; lines that differ in one of these are summed apart.
std::vector<THataliBelge> HataliKayitlar(fb::Database& Db) {
    std::vector<THataliBelge> r;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral(
            "SELECT ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, SUM(ROUND(BORC, 2)) AS BORCTOPLAMI, "
            "SUM(ROUND(ALACAK, "
            "2)) AS "
            "ALACAKTOPLAMI, ROUND(SUM(ROUND(BORC, 2)) - SUM(ROUND(ALACAK, 2)), 2) AS FARK FROM ISLEMLER "
            "GROUP BY "
            "ISLEM_ID, "
            "ISLEM_KODU, TARIH, BELGE_NO HAVING ROUND(SUM(ROUND(BORC, 2)) - SUM(ROUND(ALACAK, 2)), 2) <> 0"),
        {}, [&r](fb::Statement& q) {
            r.push_back({AlanOkuma::Tamsayi(q, "ISLEM_ID"), AlanOkuma::Tamsayi(q, "ISLEM_KODU"),
                         AlanOkuma::Zaman(q, "TARIH"), AlanOkuma::KirpikMetin(q, "BELGE_NO"),
                         AlanOkuma::Para(q, "BORCTOPLAMI"), AlanOkuma::Para(q, "ALACAKTOPLAMI"),
                         AlanOkuma::Para(q, "FARK")});
        });
    return r;
}

TAktarimSonucu DisaAktar(fb::Database& Db, const QString& Klasor, const QString& FirmaKodu, int Yil, int Ay) {
    TAktarimSonucu sonuc;
    // A blank folder becomes "ENTEGRE", which, like any relative path, is first tried under the
    // current working directory.
    QString klasor = Klasor.trimmed().isEmpty() ? QStringLiteral("ENTEGRE") : Klasor.trimmed();
    if (!QDir().mkpath(klasor)) {
        // This second attempt under the program's folder helps relative paths only, as filePath
        // returns an absolute path unchanged.
        klasor = QDir(QCoreApplication::applicationDirPath()).filePath(klasor);
        if (!QDir().mkpath(klasor))
            throw AktarimOrtak::EAktarimHatasi(
                QStringLiteral("\"%1\" klasörü oluşturulamadı.").arg(Klasor.trimmed()));
    }
    sonuc.Dosya = DosyaYolu(klasor, FirmaKodu, Yil, Ay);

    // The accounts' titles, numbers and tax offices.
    QHash<QString, TCariBilgi> cariler;
    // All cards are read once up front, which spares a query per movement row. The key is the
    // trimmed code, matching the trimmed CARI_KOD used for the lookup below.
    OrtakIslemler::SatirlariOku(Db,
                                QStringLiteral("SELECT KODU, UNVANI, VERGI_NO_TCNO, VERGI_DAIRESI FROM CARI"),
                                {}, [&cariler](fb::Statement& q) {
                                    cariler.insert(AlanOkuma::KirpikMetin(q, "KODU"),
                                                   {AlanOkuma::KirpikMetin(q, "UNVANI").left(75),
                                                    AlanOkuma::KirpikMetin(q, "VERGI_NO_TCNO").left(11),
                                                    AlanOkuma::KirpikMetin(q, "VERGI_DAIRESI").left(25)});
                                });
    TDateTime bas, son;
    Aralik(Yil, Ay, bas, son);

    // A file of the month already there is kept beside the new one, never silently lost.
    if (QFile::exists(sonuc.Dosya)) {
        sonuc.Yedek = YedekAdi(sonuc.Dosya, QDateTime::currentDateTime());
        // The old file is moved before the new one is created under the same name. If the move
        // fails, the export stops here and the month's file stays where it was.
        if (!QFile::rename(sonuc.Dosya, sonuc.Yedek))
            throw AktarimOrtak::EAktarimHatasi(QStringLiteral("%1 yedeğe alınamadı; yeni dosya yazılmadı.")
                                                   .arg(QFileInfo(sonuc.Dosya).fileName()));
        // The index takes the backup's base name, so it stays paired with its table and does not
        // lie beside the new file.
        if (QFile::exists(IndeksDosyasi(sonuc.Dosya)))
            QFile::rename(IndeksDosyasi(sonuc.Dosya), IndeksDosyasi(sonuc.Yedek));
    }
    const QString yeni = sonuc.Dosya;
    Dosya2Kavlor::TDosya2Kavlor t;
    t.SetTableName(yeni);
    t.YeniDosya();
    using namespace Dosya2Eski;
    // The order of these calls gives the field numbers 1 to 12 that the row writer uses below. The
    // text widths match the cuts made there, so a changed width or position must be changed in
    // both places.
    t.AlanEkle(QStringLiteral("HESAP_KODU"), vtMetin, 20);
    t.AlanEkle(QStringLiteral("HESAP_ADI"), vtMetin, 60);
    t.AlanEkle(QStringLiteral("TARIH"), vtTarih, 0);
    t.AlanEkle(QStringLiteral("BELGE_NO"), vtMetin, 20);
    t.AlanEkle(QStringLiteral("TC_KIMLIK"), vtMetin, 11);
    t.AlanEkle(QStringLiteral("FIRMA_ADI"), vtMetin, 35);
    t.AlanEkle(QStringLiteral("VERGI_DAIRESI"), vtMetin, 25);
    t.AlanEkle(QStringLiteral("ACIKLAMA"), vtMetin, 35);
    t.AlanEkle(QStringLiteral("BORC"), vtPara, 0);
    t.AlanEkle(QStringLiteral("ALACAK"), vtPara, 0);
    t.AlanEkle(QStringLiteral("KDV_KODU"), vtMetin, 20);
    t.AlanEkle(QStringLiteral("ISLEM_KODU"), vtSayi, 0);
    t.Yarat(1);
    t.Kapat();
    t.Ac2(1, yeni, 66);
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT * FROM ISLEMLER WHERE TARIH >= :T1 AND TARIH <= :T2 ORDER BY TARIH, BELGE_NO, "
                       "IIF(BORC > 0, 0, 1)"),
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("T1"))->SetAsDate(bas);
            q.ParamByName(QStringLiteral("T2"))->SetAsDate(son);
        },
        [&](fb::Statement& q) {
            // Only a value beginning with "H" or "h" holds a row back; an empty one lets it
            // through.
            if (Donusumler::BuyukHarfTR(AlanOkuma::KirpikMetin(q, "ENTEGRE_EDILSIN")).startsWith(u'H'))
                return;
            const int tur = AlanOkuma::Tamsayi(q, "ISLEM_KODU");
            if (!IslemEntegreEdilir(tur)) return;
            const QString hesap = AlanOkuma::KirpikMetin(q, "MUHASEBE_KODU");
            const TDateTime tarih = AlanOkuma::Zaman(q, "TARIH");
            // The row is written all the same and counted in Yazilan; the warning names its date,
            // number, kind and code so that the user can correct the entry.
            if (!HesapKoduGecerli(hesap))
                sonuc.Uyarilar << QStringLiteral(
                                      "%1 - %2 Tarih ve Nolu %3 İşleminde Hesap Kodu Hatası Vardır Lütfen "
                                      "Düzeltme İşlemini Yapınız. Hatalı Hesap Kodu:%4")
                                      .arg(tarih.toQDate().toString(QStringLiteral("dd.MM.yyyy")),
                                           AlanOkuma::KirpikMetin(q, "BELGE_NO"),
                                           IslemKoduMetni(TIslemKodlari(tur)), hesap);
            // value() returns an empty record for an unknown or blank account code, so the tax
            // number, title and tax office are left empty and the row is still exported.
            const TCariBilgi c = cariler.value(AlanOkuma::KirpikMetin(q, "CARI_KOD"));
            t.Ekle();
            t.VeriKoy(QString(), 1, Variant(hesap.left(20)));
            t.VeriKoy(QString(), 2, Variant(AlanOkuma::KirpikMetin(q, "HESAP_ADI").left(60)));
            t.VeriKoy(QString(), 3, Variant(tarih));
            t.VeriKoy(QString(), 4, Variant(AlanOkuma::KirpikMetin(q, "BELGE_NO").left(20)));
            t.VeriKoy(QString(), 5, Variant(c.TC));
            t.VeriKoy(QString(), 6, Variant(c.Unvan.left(35)));
            t.VeriKoy(QString(), 7, Variant(VergiDairesiKisalt(c.VergiDairesi).left(25)));
            t.VeriKoy(QString(), 8, Variant(AlanOkuma::KirpikMetin(q, "ACIKLAMA").left(35)));
            t.SetPara(9, AlanOkuma::Para(q, "BORC").toDouble());
            t.SetPara(10, AlanOkuma::Para(q, "ALACAK").toDouble());
            fb::Field* oran = q.FieldByName(QStringLiteral("KDV_ORAN"));
            t.VeriKoy(QString(), 11, Variant(KdvKodu(tur, AlanOkuma::Ondalik(oran))));
            t.VeriKoy(QString(), 12, Variant(tur));
            // Completes the record begun by Ekle; counting comes after it, so a row whose saving
            // raises an error is not counted.
            t.Kaydet();
            ++sonuc.Yazilan;
        });
    t.Kapat();
    return sonuc;
}

} // namespace MusavirEntegrasyonu
