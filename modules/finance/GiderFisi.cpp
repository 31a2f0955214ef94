/*
 * Turns the lines typed on an expense slip into a stored document and back. SatiriHesapla keeps
 * the three amounts of a line in step, and SatirlariKontrolEt finds the first invalid cell. Kaydet
 * lets BelgeyiKur lay out the header, payment rows and expense rows and hands them to the save
 * chain; it runs no checks itself, so the caller has to run them first. Yukle reverses that layout
 * from the expense rows alone, so a field added to one of the two has to be added to the other.
 */
#include "modules/finance/GiderFisi.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/OrtakBelgeIslemleri.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <array>

namespace GiderFisi {

using namespace OrtakIslemler;

namespace {

Currency Kurus(Currency c) {
    return Donusumler::TutarYuvarlaCurrency(c);
}

// An empty date becomes an invalid QDate, which the checks test with isValid. The time of day is
// dropped, so the checks compare whole days.
QDate Gun(TDateTime t) {
    return t.isEmpty() ? QDate() : t.toQDate();
}

// The ten special codes of a header or a line, in order.
template <class K> auto OzelKodlar(K& k) {
    // The pointers lead into k, so writing through them changes the record itself and k must
    // outlive the array. Header and row records share these field names, which gives BelgeyiKur
    // and Yukle one common order: index 0 is OZEL_KOD, index 9 is OZEL_KOD10.
    return std::array{&k.OZEL_KOD,  &k.OZEL_KOD2, &k.OZEL_KOD3, &k.OZEL_KOD4, &k.OZEL_KOD5,
                      &k.OZEL_KOD6, &k.OZEL_KOD7, &k.OZEL_KOD8, &k.OZEL_KOD9, &k.OZEL_KOD10};
}

} // namespace

// The account name and the VAT rate are not looked at, so a line holding only a rate still counts
// as empty and is not saved. A date alone makes the line count as filled in, and the checks then
// apply to it.
bool TGiderSatiri::Bos() const {
    return GiderKodu.trimmed().isEmpty() && Tarih.isEmpty() && BelgeNo.trimmed().isEmpty() &&
           Aciklama.trimmed().isEmpty() && Tutar == Currency() && Kdv == Currency() && Toplam == Currency() &&
           KasaKodu.trimmed().isEmpty() && BankaKodu.trimmed().isEmpty();
}

void SatiriHesapla(TGiderSatiri& s, TDegisenSutun Sutun) {
    switch (Sutun) {
    case dsTutar:
        s.Tutar = Kurus(s.Tutar);
        // The VAT is rounded before it is added, so the gross is the sum of the two figures shown:
        // net 100 at 20 % gives 20 and 120.
        s.Kdv = Kurus(s.Tutar * s.KdvOrani / Currency(100));
        s.Toplam = Kurus(s.Tutar + s.Kdv);
        break;
    case dsKdv:
        s.Kdv = Kurus(s.Kdv);
        // A VAT typed by hand stands even where it differs from the rate; net and rate are left
        // alone.
        s.Toplam = Kurus(s.Tutar + s.Kdv);
        break;
    case dsToplam:
        s.Toplam = Kurus(s.Toplam);
        s.Tutar = Kurus(OrtakBelgeIslemleri::KdvHaricTutar(s.KdvOrani, s.Toplam));
        // Taking the VAT as the remainder makes net and VAT add up to the typed gross. Gross 100
        // at 18 % gives net 84.75 and VAT 15.25, while 18 % of 84.75 is 15.255, which could round
        // to 15.26 and a total of 100.01.
        s.Kdv = Kurus(s.Toplam - s.Tutar);
        break;
    case dsDiger:
        break;
    }
}

// An empty line has zero amounts by the rule in Bos, so the grid's lines and the lines to be saved
// give the same sums.
TToplamlar Toplamlar(const QList<TGiderSatiri>& Satirlar) {
    TToplamlar t;
    for (const TGiderSatiri& s : Satirlar) {
        t.Tutar += s.Tutar;
        t.Kdv += s.Kdv;
        t.Genel += s.Toplam;
    }
    return t;
}

QString SutunBasligi(TSatirSutunu Sutun) {
    switch (Sutun) {
    case ssGiderKodu:
        return QStringLiteral("Gider Hesap Kodu");
    case ssTarih:
        return QStringLiteral("Tarih");
    case ssBelgeNo:
        return QStringLiteral("Belge No");
    case ssTutar:
        return QStringLiteral("Tutar");
    case ssToplam:
        return QStringLiteral("Toplam");
    case ssKasaKodu:
        return QStringLiteral("Kasa Kodu");
    }
    return {};
}

TSatirHatasi SatirlariKontrolEt(const TFisBasligi& Baslik, const QList<TGiderSatiri>& Satirlar,
                                const QSet<TSatirSutunu>& Gizli) {
    const QDate fis = Gun(Baslik.FisTarihi);
    for (int i = 0; i < Satirlar.size(); ++i) {
        const TGiderSatiri& s = Satirlar[i];
        if (s.Bos()) continue;
        TSatirHatasi h;
        auto hata = [&](bool Kosul, TSatirSutunu Sutun, const QString& Mesaj = QString()) {
            // Once h is set the later calls do nothing, so the order of the calls below decides
            // which failure of a line is reported.
            if (h || !Kosul || Gizli.contains(Sutun)) return;
            h.Satir = i;
            h.Sutun = Sutun;
            h.Mesaj = Mesaj.isEmpty() ? GridBasligi + QStringLiteral(" isimli tablonun ") +
                                            QString::number(i + 1) + QStringLiteral(". satırında ") +
                                            SutunBasligi(Sutun) + QStringLiteral(" alanı geçersizdir.")
                                      : Mesaj;
        };
        const QDate gun = Gun(s.Tarih);
        hata(s.GiderKodu.trimmed().isEmpty(), ssGiderKodu);
        hata(!gun.isValid(), ssTarih);
        hata(s.BelgeNo.trimmed().isEmpty(), ssBelgeNo);
        hata(s.Tutar == Currency(), ssTutar);
        hata(s.Toplam == Currency(), ssToplam);
        // One of the two codes is enough. The failure is named on the cash box cell, so hiding
        // that column drops the check for both.
        hata(s.KasaKodu.trimmed().isEmpty() && s.BankaKodu.trimmed().isEmpty(), ssKasaKodu);
        // The rules against the slip's date need both dates; they are skipped while the slip's
        // date is unset.
        if (gun.isValid() && fis.isValid()) {
            hata(gun > fis, ssTarih, QStringLiteral("Fiş içinde Fiş Tarihinden Büyük Tarih Girilemez"));
            // With a slip of 15 March, a line of 5 March is 10 days back and passes; 4 March is 11
            // days back and fails.
            hata(gun.daysTo(fis) > 10, ssTarih,
                 QStringLiteral("Fiş içinde Fiş Tarihinden 10 gün öncesinde bir tarih girilemez"));
            // The day limit alone would let a line slip into the previous month: 27 February is
            // within 10 days of a slip of 5 March, but fails here.
            hata(gun.month() != fis.month(), ssTarih,
                 QStringLiteral("Fiş içinde Fiş Tarihinden Farklı bir Aya giriş yapılamaz"));
            hata(gun.year() != fis.year(), ssTarih,
                 QStringLiteral("Fiş içinde Fiş Tarihinden Farklı bir Yıla giriş yapılamaz"));
        }
        if (h) return h;
    }
    return {};
}

QList<TGiderSatiri> KaydedilecekSatirlar(const QList<TGiderSatiri>& Satirlar) {
    QList<TGiderSatiri> r;
    for (const TGiderSatiri& s : Satirlar)
        if (!s.Bos()) r << s;
    return r;
}

void BelgeyiKur(const TFisBasligi& B, const QList<TGiderSatiri>& Girilen, TBelgeKaydi& Belge) {
    const QList<TGiderSatiri> satirlar = KaydedilecekSatirlar(Girilen);
    // Read before IslemListesiKaydiTemizle clears the header and put back after it; the same id
    // goes on each row.
    const int id = Belge.Baslik.ISLEM_ID;
    const QString entegre = B.Entegre ? QStringLiteral("E") : QStringLiteral("H");
    TIslemListesiKaydi& h = Belge.Baslik;
    IslemListesiKaydiTemizle(h);
    h.ISLEM_ID = id;
    h.ISLEM_KODU = IslemKodu;
    h.TARIH = B.FisTarihi;
    h.BELGE_NO = B.FisNo.trimmed();
    h.ACIKLAMA = B.Aciklama;
    // The slip's follow-up code, dates, amounts, special codes and posting mark: the header's and
    // every row's alike.
    const auto fisAlanlari = [&](auto& r) {
        r.TAKIP_KODU = B.TakipNo.trimmed();
        r.TARIH_ISLEM = B.IslemTarihi;
        r.OZELTARIH1 = B.OzelTarih1;
        r.OZELTARIH2 = B.OzelTarih2;
        r.OZELTUTAR1 = B.OzelTutar1;
        r.OZELTUTAR2 = B.OzelTutar2;
        const auto kodlar = OzelKodlar(r);
        for (int i = 0; i < 10; ++i)
            *kodlar[i] = B.OzelKod[i].trimmed();
        r.ENTEGRE_EDILSIN = entegre;
    };
    // Has to follow the clearing of the record, here as in satir, or the common fields would be
    // lost.
    fisAlanlari(h);
    const TToplamlar t = Toplamlar(satirlar);
    h.TOPLAM = h.BRUT_TUTAR = t.Tutar;
    h.KDV_TUTAR = t.Kdv;
    h.TUTAR = t.Genel;

    auto satir = [&](const TGiderSatiri& s) {
        TIslemKaydi k;
        IslemKaydiTemizle(k);
        k.ISLEM_ID = id;
        k.ISLEM_KODU = IslemKodu;
        k.TARIH = s.Tarih;
        k.BELGE_NO = s.BelgeNo.trimmed();
        k.ACIKLAMA = s.Aciklama;
        k.KASA_KOD = s.KasaKodu.trimmed();
        k.BANKA_KOD = s.BankaKodu.trimmed();
        k.GELIR_GIDER_KOD = s.GiderKodu.trimmed();
        fisAlanlari(k);
        return k;
    };
    Belge.Satirlar.clear();
    for (const TGiderSatiri& s : satirlar) {
        TIslemKaydi k = satir(s);
        // The bank wins when a line names both a bank and a cash box; both codes stay on the row.
        k.TABLO_KODU = k.BANKA_KOD.isEmpty() ? tkKasa : tkBanka;
        k.BORC = Currency();
        // The payment row credits the gross and the expense row debits the net, with the VAT
        // beside it. Net 100 at 20 % gives ALACAK 120 here, and BORC 100, KDV_TUTAR 20 and
        // GENEL_TOPLAM 120 below.
        k.ALACAK = Kurus(s.Toplam);
        Belge.Satirlar.push_back(k);
    }
    for (const TGiderSatiri& s : satirlar) {
        TIslemKaydi k = satir(s);
        k.TABLO_KODU = tkGider;
        k.BORC = Kurus(s.Tutar);
        k.ALACAK = Currency();
        k.KDV_ORAN = s.KdvOrani;
        k.KDV_TUTAR = Kurus(s.Kdv);
        k.GENEL_TOPLAM = Kurus(s.Toplam);
        k.DOVIZ_CINSI = 0;
        k.DOVIZ_KURU = 1;
        k.ORJINAL_DOVIZ = 0;
        Belge.Satirlar.push_back(k);
    }
    Belge.LogAciklama = B.Aciklama;
}

bool Yukle(fb::Database& Db, int IslemID, TFis& Fis) {
    // Cleared before any exit, so a false result leaves nothing of an earlier slip in Fis.
    Fis = TFis();
    if (IslemID < 1) return false;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Transaction& tr = okuma.Tr;
    TIslemListesiKaydi h;
    std::vector<TIslemKaydi> satirlar;
    if (!BelgeyiYukle(Db, IslemID, h, satirlar, &tr) || h.ISLEM_ID != IslemID) {
        tr.Commit();
        return false;
    }
    TFisBasligi& b = Fis.Baslik;
    b.FisTarihi = h.TARIH;
    b.FisNo = h.BELGE_NO;
    b.Aciklama = h.ACIKLAMA;
    b.TakipNo = h.TAKIP_KODU;
    b.IslemTarihi = h.TARIH_ISLEM;
    b.OzelTarih1 = h.OZELTARIH1;
    b.OzelTarih2 = h.OZELTARIH2;
    b.OzelTutar1 = h.OZELTUTAR1;
    b.OzelTutar2 = h.OZELTUTAR2;
    const auto kodlar = OzelKodlar(h);
    for (int i = 0; i < 10; ++i)
        b.OzelKod[i] = kodlar[i]->trimmed();
    // Only H turns posting off; an empty mark loads as true and is written as E on the next save.
    b.Entegre = h.ENTEGRE_EDILSIN.trimmed() != QStringLiteral("H");
    Fis.SonKaydeden = h.SON_OLUSTURMA_KULNO;
    Fis.SonKayit = h.SON_OLUSTURMA;
    Fis.Olusturma = KayitOlusturmaBilgisiAl(Db, IslemID, &tr);

    // The names of the accounts, by code.
    QHash<QString, QString> adlar;
    {
        fb::Statement q(&Db, &tr);
        // An inner join: a code without an account brings no row, and the line's name stays empty.
        q.SetSQL(QStringLiteral("SELECT DISTINCT G.KOD, G.ADI FROM ISLEMLER I JOIN GIDER G ON G.KOD = "
                                "I.GELIR_GIDER_KOD WHERE I.ISLEM_ID = :ID AND I.TABLO_KODU = :TK"));
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
        q.ParamByName(QStringLiteral("TK"))->SetAsInteger(tkGider);
        q.ExecQuery();
        while (!q.Eof()) {
            fb::Field* a = q.FieldByName(QStringLiteral("ADI"));
            adlar.insert(q.FieldByName(QStringLiteral("KOD"))->AsString().trimmed(),
                         AlanOkuma::KirpikMetin(a));
            q.Next();
        }
        q.Close();
    }
    tr.Commit();
    for (const TIslemKaydi& k : satirlar) {
        // The payment rows stand for the same lines, so taking them as well would double the slip.
        if (k.TABLO_KODU != tkGider || k.ISLEM_KODU != IslemKodu) continue;
        TGiderSatiri s;
        s.GiderKodu = k.GELIR_GIDER_KOD.trimmed();
        s.GiderAdi = adlar.value(s.GiderKodu);
        s.KdvOrani = k.KDV_ORAN;
        s.BankaKodu = k.BANKA_KOD.trimmed();
        s.KasaKodu = k.KASA_KOD.trimmed();
        s.Tarih = k.TARIH;
        s.BelgeNo = k.BELGE_NO.trimmed();
        s.Aciklama = k.ACIKLAMA;
        s.Tutar = k.BORC;
        s.Kdv = k.KDV_TUTAR;
        s.Toplam = k.GENEL_TOPLAM;
        Fis.Satirlar << s;
    }
    return true;
}

int Kaydet(TBelgeZinciri& Zincir, int IslemID, bool Farkli, TFis& Fis) {
    TBelgeKaydi b;
    const bool yeni = IslemID < 1 || Farkli;
    // Must be set before BelgeyiKur, which copies it to the header and the rows. Id 40 with Farkli
    // set goes out as -1, just like a slip that was never stored.
    b.Baslik.ISLEM_ID = yeni ? -1 : IslemID;
    BelgeyiKur(Fis.Baslik, Fis.Satirlar, b);
    // A slip saved as new keeps the first creation of the slip it came from.
    if (IslemID > 0) b.Olusturma = Fis.Olusturma;
    // A stored slip saved elsewhere since it was read is not written over unseen.
    b.OkunanSonKayit = yeni ? std::optional<TDateTime>(TDateTime()) : Fis.SonKayit;
    // If this throws, Fis keeps the stamp and creation it had before.
    const int id = Zincir.BelgeKaydet(b);
    Fis.SonKayit = b.OkunanSonKayit;
    Fis.Olusturma = b.Olusturma;
    return id;
}

QString RaporListeSorgusu() {
    return QStringLiteral("SELECT * FROM V_ISLEMLISTE WHERE ISLEM_ID=:ISLEMID");
}

// The condition on TABLO_KODU keeps the payment rows out, so a line is not printed twice.
QString RaporSatirSorgusu() {
    return QStringLiteral("SELECT * FROM V_ISLEMLER WHERE ISLEM_ID=:ISLEMID AND TABLO_KODU=6");
}

} // namespace GiderFisi
