#include "modules/finance/HesapHareketleri.h"

#include "core/lib/Donusumler.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"

#include <QHash>
#include <QStringList>

namespace HesapHareketleri {

namespace {

constexpr int kSilindi = 66;

struct TOkuma {
    explicit TOkuma(fb::Database& Db) : tr(&Db), q(&Db, &tr) {
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
    }
    ~TOkuma() {
        q.Close();
        tr.Commit();
    }
    // A column's field, looked up by its name once for every row after it.
    fb::Field* Alan(const char* Ad) {
        auto it = alanlar.constFind(Ad);
        if (it == alanlar.constEnd()) it = alanlar.insert(Ad, q.FieldByName(QLatin1String(Ad)));
        return it.value();
    }
    QString Metin(const char* Ad) {
        fb::Field* f = Alan(Ad);
        return !f || f->IsNull() ? QString() : f->AsString().trimmed();
    }
    int Tamsayi(const char* Ad) {
        fb::Field* f = Alan(Ad);
        return !f || f->IsNull() ? 0 : f->AsInteger();
    }
    Currency Para(const char* Ad) {
        fb::Field* f = Alan(Ad);
        return !f || f->IsNull() ? Currency() : f->AsCurrency();
    }
    bool Bos(const char* Ad) {
        fb::Field* f = Alan(Ad);
        return !f || f->IsNull();
    }
    QDate Tarih(const char* Ad) {
        fb::Field* f = Alan(Ad);
        return !f || f->IsNull() ? QDate() : f->AsDate().toQDate();
    }
    void Tarih(const char* Ad, const QDate& d) {
        q.ParamByName(QLatin1String(Ad))->SetAsDate(TDateTime::fromQDate(d));
    }
    fb::Transaction tr;
    fb::Statement q;
    QHash<const char*, fb::Field*> alanlar; // filled after the statement is set, its fields stay
};

Currency Yuvarla(Currency c) {
    return Donusumler::TutarYuvarlaCurrency(c);
}

QString KodSutunu(THesapTuru Tur) {
    return Tur == htBanka ? QStringLiteral("BANKA_KOD") : QStringLiteral("KASA_KOD");
}

int TabloKodu(THesapTuru Tur) {
    return Tur == htBanka ? 5 : 2;
}

QString DevirAciklamasi(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" Tarihli Devir Bakiyesi");
}

void BosHucreler(THareketSatiri& s) {
    s.BosTutar[0] = s.Tutar.Borc == Currency();
    s.BosTutar[1] = s.Tutar.Alacak == Currency();
    s.BosTutar[2] = s.Tutar.DovizBorc == Currency();
    s.BosTutar[3] = s.Tutar.DovizAlacak == Currency();
}

// The sums before the first date; the due dates do not limit them.
bool DevirSatiri(fb::Database& Db, THesapTuru Tur, const TSecim& Secim, THareketSatiri& s) {
    const bool hesapli = !Secim.Kod.isEmpty();
    // A cash box's sums are taken per box and rounded, a bank account's only per account given.
    const bool gruplu = Tur == htKasa || hesapli;
    QString sql = QStringLiteral("SELECT SUM(BORC) AS B, SUM(ALACAK) AS A, SUM(DOVIZLI_BORC) AS BD, "
                                 "SUM(DOVIZLI_ALACAK) AS AD FROM ISLEMLER WHERE TABLO_KODU = :TK AND "
                                 "ISLEM_KODU <> :SILINDI AND TARIH < :TARIH1");
    if (hesapli) sql += QStringLiteral(" AND ") + KodSutunu(Tur) + QStringLiteral(" = :KOD");
    if (gruplu) sql += QStringLiteral(" GROUP BY ") + KodSutunu(Tur);
    TOkuma o(Db);
    o.q.SetSQL(sql);
    o.q.ParamByName(QStringLiteral("TK"))->SetAsInteger(TabloKodu(Tur));
    o.q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(kSilindi);
    o.Tarih("TARIH1", Secim.Tarih1);
    if (hesapli) o.q.ParamByName(QStringLiteral("KOD"))->SetAsString(Secim.Kod);
    o.q.ExecQuery();
    if (o.q.Eof()) return false;
    TTutarlar t;
    while (!o.q.Eof()) {
        t.Borc += Yuvarla(o.Para("B"));
        t.Alacak += Yuvarla(o.Para("A"));
        t.DovizBorc += Yuvarla(o.Para("BD"));
        t.DovizAlacak += Yuvarla(o.Para("AD"));
        o.q.Next();
    }
    s.Devir = true;
    s.Tarih = Secim.Tarih1;
    s.Aciklama = DevirAciklamasi(Secim.Tarih1);
    if (Tur == htBanka) {
        s.Tutar = t;
    } else if (t.Alacak >= t.Borc) { // the side follows the local sums alone
        s.Tutar.Alacak = t.Alacak - t.Borc;
        s.Tutar.DovizAlacak = t.DovizAlacak - t.DovizBorc;
    } else {
        s.Tutar.Borc = t.Borc - t.Alacak;
        s.Tutar.DovizBorc = t.DovizBorc - t.DovizAlacak;
    }
    BosHucreler(s);
    return true;
}

} // namespace

QList<THareketSatiri> Hareketler(fb::Database& Db, THesapTuru Tur, const TSecim& Secim) {
    QList<THareketSatiri> r;
    if (Secim.Tarih1.isValid()) {
        THareketSatiri d;
        if (DevirSatiri(Db, Tur, Secim, d)) r << d;
    }
    const bool banka = Tur == htBanka;
    // The rows with the names the statement shows, read from the rows themselves through the index
    // on the account's code.
    QString sql = QStringLiteral(
        "SELECT V.ISLEM_ID, V.ISLEM_KODU, V.TARIH, V.VADE, V.BELGE_NO, V.ACIKLAMA, V.CARI_KOD, "
        "C.UNVANI AS CARI_KOD_UNVANI, V.BANKA_KOD, B.BANKA_ADI, B.HESAP_NO_IBAN, V.KASA_KOD, "
        "K.KASA_ADI AS KASA_KOD_ADI, V.GELIR_GIDER_KOD, V.GELIR_KOD, V.ENTEGRE_EDILSIN, V.BORC, V.ALACAK, "
        "V.DOVIZLI_BORC, V.DOVIZLI_ALACAK, V.DOVIZ_CINSI, V.DOVIZ_KURU, V.ORJINAL_DOVIZ, V.OZEL_KOD, "
        "V.OZEL_KOD2, V.OZEL_KOD3, V.OZEL_KOD4, V.OZEL_KOD5, V.OZEL_KOD6, V.OZEL_KOD7, V.OZEL_KOD8, "
        "V.OZEL_KOD9, V.OZEL_KOD10, G01.GRUP_ADI AS OZEL_KOD01_ADI, G02.GRUP_ADI AS OZEL_KOD02_ADI, "
        "G03.GRUP_ADI AS OZEL_KOD03_ADI, G04.GRUP_ADI AS OZEL_KOD04_ADI, G05.GRUP_ADI AS OZEL_KOD05_ADI, "
        "G06.GRUP_ADI AS OZEL_KOD06_ADI, G07.GRUP_ADI AS OZEL_KOD07_ADI, G08.GRUP_ADI AS OZEL_KOD08_ADI, "
        "G09.GRUP_ADI AS OZEL_KOD09_ADI, G10.GRUP_ADI AS OZEL_KOD10_ADI FROM ISLEMLER V "
        "LEFT JOIN BANKALAR B ON B.KODU = V.BANKA_KOD LEFT JOIN KASA K ON K.KASA_KODU = V.KASA_KOD "
        "LEFT JOIN CARI C ON C.KODU = V.CARI_KOD "
        "LEFT JOIN GRUPLAR G01 ON G01.GRUP_TURU = 10 AND G01.GRUP_KODU = V.OZEL_KOD "
        "LEFT JOIN GRUPLAR G02 ON G02.GRUP_TURU = 13 AND G02.GRUP_KODU = V.OZEL_KOD2 "
        "LEFT JOIN GRUPLAR G03 ON G03.GRUP_TURU = 14 AND G03.GRUP_KODU = V.OZEL_KOD3 "
        "LEFT JOIN GRUPLAR G04 ON G04.GRUP_TURU = 15 AND G04.GRUP_KODU = V.OZEL_KOD4 "
        "LEFT JOIN GRUPLAR G05 ON G05.GRUP_TURU = 56 AND G05.GRUP_KODU = V.OZEL_KOD5 "
        "LEFT JOIN GRUPLAR G06 ON G06.GRUP_TURU = 57 AND G06.GRUP_KODU = V.OZEL_KOD6 "
        "LEFT JOIN GRUPLAR G07 ON G07.GRUP_TURU = 58 AND G07.GRUP_KODU = V.OZEL_KOD7 "
        "LEFT JOIN GRUPLAR G08 ON G08.GRUP_TURU = 59 AND G08.GRUP_KODU = V.OZEL_KOD8 "
        "LEFT JOIN GRUPLAR G09 ON G09.GRUP_TURU = 60 AND G09.GRUP_KODU = V.OZEL_KOD9 "
        "LEFT JOIN GRUPLAR G10 ON G10.GRUP_TURU = 61 AND G10.GRUP_KODU = V.OZEL_KOD10 "
        "WHERE V.TABLO_KODU = :TK AND V.ISLEM_KODU <> :SILINDI");
    if (!Secim.Kod.isEmpty()) sql += QStringLiteral(" AND V.") + KodSutunu(Tur) + QStringLiteral(" = :KOD");
    if (Secim.Tarih1.isValid()) sql += QStringLiteral(" AND V.TARIH >= :TARIH1");
    if (Secim.Tarih2.isValid()) sql += QStringLiteral(" AND V.TARIH <= :TARIH2");
    if (banka && Secim.Vade1.isValid()) sql += QStringLiteral(" AND V.VADE >= :VADE1");
    if (banka && Secim.Vade2.isValid()) sql += QStringLiteral(" AND V.VADE <= :VADE2");
    sql +=
        banka ? QStringLiteral(" ORDER BY V.TARIH, V.BELGE_NO") : QStringLiteral(" ORDER BY V.TARIH, V.ID");
    TOkuma o(Db);
    o.q.SetSQL(sql);
    o.q.ParamByName(QStringLiteral("TK"))->SetAsInteger(TabloKodu(Tur));
    o.q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(kSilindi);
    if (!Secim.Kod.isEmpty()) o.q.ParamByName(QStringLiteral("KOD"))->SetAsString(Secim.Kod);
    if (Secim.Tarih1.isValid()) o.Tarih("TARIH1", Secim.Tarih1);
    if (Secim.Tarih2.isValid()) o.Tarih("TARIH2", Secim.Tarih2);
    if (banka && Secim.Vade1.isValid()) o.Tarih("VADE1", Secim.Vade1);
    if (banka && Secim.Vade2.isValid()) o.Tarih("VADE2", Secim.Vade2);
    o.q.ExecQuery();
    static const char* const kOzel[10] = {"OZEL_KOD",  "OZEL_KOD2", "OZEL_KOD3", "OZEL_KOD4", "OZEL_KOD5",
                                          "OZEL_KOD6", "OZEL_KOD7", "OZEL_KOD8", "OZEL_KOD9", "OZEL_KOD10"};
    static const char* const kOzelAdi[10] = {
        "OZEL_KOD01_ADI", "OZEL_KOD02_ADI", "OZEL_KOD03_ADI", "OZEL_KOD04_ADI", "OZEL_KOD05_ADI",
        "OZEL_KOD06_ADI", "OZEL_KOD07_ADI", "OZEL_KOD08_ADI", "OZEL_KOD09_ADI", "OZEL_KOD10_ADI"};
    while (!o.q.Eof()) {
        THareketSatiri s;
        s.IslemID = o.Tamsayi("ISLEM_ID");
        s.IslemKodu = o.Tamsayi("ISLEM_KODU");
        s.Tarih = o.Tarih("TARIH");
        s.Vade = o.Tarih("VADE");
        s.BelgeNo = o.Metin("BELGE_NO");
        s.Aciklama = o.Metin("ACIKLAMA");
        s.CariKod = o.Metin("CARI_KOD");
        s.CariUnvani = o.Metin("CARI_KOD_UNVANI");
        s.BankaKod = o.Metin("BANKA_KOD");
        s.BankaAdi = o.Metin("BANKA_ADI");
        s.HesapNo = o.Metin("HESAP_NO_IBAN");
        s.KasaKod = o.Metin("KASA_KOD");
        s.KasaAdi = o.Metin("KASA_KOD_ADI");
        s.GelirGiderKod = o.Metin("GELIR_GIDER_KOD");
        s.GelirKod = o.Metin("GELIR_KOD");
        s.Entegre = o.Metin("ENTEGRE_EDILSIN");
        s.Tutar.Borc = o.Para("BORC");
        s.Tutar.Alacak = o.Para("ALACAK");
        s.Tutar.DovizBorc = o.Para("DOVIZLI_BORC");
        s.Tutar.DovizAlacak = o.Para("DOVIZLI_ALACAK");
        s.DovizCinsi = o.Tamsayi("DOVIZ_CINSI");
        s.OrjinalDoviz = o.Tamsayi("ORJINAL_DOVIZ");
        if (banka) {
            s.Tutar.Borc = Yuvarla(s.Tutar.Borc);
            s.Tutar.Alacak = Yuvarla(s.Tutar.Alacak);
            s.Tutar.DovizBorc = Yuvarla(s.Tutar.DovizBorc);
            s.Tutar.DovizAlacak = Yuvarla(s.Tutar.DovizAlacak);
            // The rate the row was written at, from its own two sides; a currency amount of 0 counts 1.
            const bool borc = s.Tutar.Borc > Currency();
            const double yerel = (borc ? s.Tutar.Borc : s.Tutar.Alacak).toDouble();
            const double doviz = (borc ? s.Tutar.DovizBorc : s.Tutar.DovizAlacak).toDouble();
            s.DovizKuru = yerel / (doviz == 0 ? 1 : doviz);
        } else {
            fb::Field* k = o.Alan("DOVIZ_KURU");
            s.DovizKuru = k->IsNull() ? 0 : k->AsDouble();
        }
        for (int i = 0; i < 10; ++i) {
            s.OzelKod[i] = o.Metin(kOzel[i]);
            s.OzelKodAdi[i] = o.Metin(kOzelAdi[i]);
        }
        BosHucreler(s);
        r << s;
        o.q.Next();
    }
    return r;
}

QList<TBakiye> YuruyenBakiyeler(const QList<TTutarlar>& Satirlar) {
    QList<TBakiye> r;
    r.reserve(Satirlar.size());
    Currency yerel, doviz;
    for (const TTutarlar& t : Satirlar) {
        yerel += t.Borc - t.Alacak;
        doviz += t.DovizBorc - t.DovizAlacak;
        TBakiye b;
        if (yerel > Currency()) b.Borc = yerel;
        if (yerel < Currency()) b.Alacak = -yerel;
        if (doviz > Currency()) b.DovizBorc = doviz;
        if (doviz < Currency()) b.DovizAlacak = -doviz;
        r << b;
    }
    return r;
}

const QList<TKambiyoSekmesi>& KambiyoSekmeleri() {
    static const QList<TKambiyoSekmesi> s{
        {0, 3, 13, u"&Teminat Çekleri", u"BANKA TEMİNAT ÇEKLERİ"},
        {0, 2, 13, u"Tahsil &Çekleri", u"BANKA TAHSİL ÇEKLERİ"},
        {1, 10, 14, u"&Verilen Çekler", u"BANKA VERİLEN ÇEKLER"},
        {2, 3, 15, u"Teminat &Senetleri", u"BANKA TEMİNAT SENETLERİ"},
        {2, 2, 15, u"Tahsil Se&netleri", u"BANKA TAHSİL SENETLERİ"},
    };
    return s;
}

QList<TKambiyoSatiri> BankadakiKambiyolar(fb::Database& Db, const TKambiyoSekmesi& Sekme,
                                          const QString& BankaKod, const QDate& Vade1, const QDate& Vade2) {
    QString sql = QStringLiteral("SELECT * FROM KAMBIYO WHERE KAMBIYO_TURU = :TUR AND SONDURUM = :DURUM");
    if (!BankaKod.isEmpty()) sql += QStringLiteral(" AND BANKA_KOD = :KOD");
    if (Vade1.isValid()) sql += QStringLiteral(" AND VADESI >= :VADE1");
    if (Vade2.isValid()) sql += QStringLiteral(" AND VADESI <= :VADE2");
    sql += QStringLiteral(" ORDER BY TARIH, BELGE_NO");
    TOkuma o(Db);
    o.q.SetSQL(sql);
    o.q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(Sekme.KambiyoTuru);
    o.q.ParamByName(QStringLiteral("DURUM"))->SetAsInteger(Sekme.SonDurum);
    if (!BankaKod.isEmpty()) o.q.ParamByName(QStringLiteral("KOD"))->SetAsString(BankaKod);
    if (Vade1.isValid()) o.Tarih("VADE1", Vade1);
    if (Vade2.isValid()) o.Tarih("VADE2", Vade2);
    o.q.ExecQuery();
    QList<TKambiyoSatiri> r;
    while (!o.q.Eof()) {
        TKambiyoSatiri s;
        s.ID = o.Tamsayi("ID");
        s.KambiyoTuru = o.Tamsayi("KAMBIYO_TURU");
        s.OrjinalBelge = o.Tamsayi("ORJINAL_BELGE");
        s.DovizCinsi = o.Tamsayi("DOVIZ_CINSI");
        s.SonDurum = o.Tamsayi("SONDURUM");
        s.Tarih = o.Tarih("TARIH");
        s.Vadesi = o.Tarih("VADESI");
        s.CariKod = o.Metin("CARI_KOD");
        s.BankaKod = o.Metin("BANKA_KOD");
        s.KasaKod = o.Metin("KASA_KOD");
        s.CiroKod = o.Metin("CIRO_KOD");
        s.IadeKod = o.Metin("IADE_KOD");
        s.BelgeNo = o.Metin("BELGE_NO");
        s.KesideYeri = o.Metin("KESIDE_YERI");
        s.Kesideci = o.Metin("KESIDECI");
        s.CiroEden = o.Metin("CIRO_EDEN");
        s.Banka = o.Metin("BANKA");
        s.Sube = o.Metin("SUBE");
        s.HesapNo = o.Metin("HESAP_NO");
        s.OdeyecekUnvan = o.Metin("ODEYECEK_UNVAN");
        s.KefilUnvan = o.Metin("KEFIL_UNVAN");
        s.Notlar = o.Metin("NOTLAR");
        s.Tutar = o.Para("TUTAR");
        s.DovizTutar = o.Para("DOVIZ_TUTAR");
        r << s;
        o.q.Next();
    }
    return r;
}

} // namespace HesapHareketleri
