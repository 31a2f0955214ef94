#include "modules/stock/StokListesiIslemleri.h"

#include "modules/stock/StokAlanlari.h"
#include "modules/stock/StokListesi.h"

namespace StokListesiIslemleri {

using namespace StokAlanlari;

namespace {

constexpr size_t kDilim = 500; // ids per statement

// The stock card's accounting column and the template's column it takes.
constexpr std::pair<const char*, const char*> kMuhasebeSutunlari[] = {
    {"MUHASEBE_KODU", "ALIS_HESABI"},
    {"MUHASEBE_ITHALAT", "ALIS_ITHALAT"},
    {"MUHASEBE_ALIS_KDV", "ALIS_KDV_HES"},
    {"MUHASEBE_ALIS_IADE", "ALIS_IADE"},
    {"MUHASEBE_ALIS_ISK", "ALIS_ISKONTO"},
    {"MUHASEBE_KODU_SATIS", "SATIS_HESABI"},
    {"MUHASEBE_KODU_YZKSATIS", "SATIS_YKASA"},
    {"MUHASEBE_SATIS_KDV", "SATIS_KDV_HES"},
    {"MUHASEBE_KODU_YDSATIS", "SATIS_YDISI"},
    {"MUHASEBE_KODU_SATIS_IADE", "SATIS_IADE"},
    {"SATIS_IADE_KDV", "SATIS_IADE_KDV"},
    {"MUHASEBE_SATIS_ISK", "SATIS_ISKONTO"},
    {"MUHASEBE_SMM", "SATILAN_MM"},
    {"MUHASEBE_OTV", "OTV_HESABI"},
    {"MUHASEBE_STOPAJ", "STOPAJ_HESABI"},
    {"MUHASEBE_OZISLEM", "OIV_HESABI"},
    {"MUHASEBE_TEVKIFAT", "KDV_TEVKIFAT_HES"},
};

} // namespace

std::vector<TListeSatiri> ListeOku(fb::Database& Db, TDateTime Tarih, const QString& Pasif, int StokTipi) {
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(
        QStringLiteral(
            "WITH BAKIYESTOK AS (SELECT I.STOK_KOD, CAST(SUM(COALESCE(I.GIREN_MIKTAR, 0)) - "
            "SUM(COALESCE(I.CIKAN_MIKTAR, 0)) AS DOUBLE PRECISION) AS BAKIYE_MIKTAR FROM ISLEMLER I "
            "WHERE ") +
        StokListesi::BakiyeSayilanHareketler(QStringLiteral("I")) +
        QStringLiteral(" AND (I.TARIH <= CAST(:TARIH1 AS DATE) OR CAST(:TARIH1 AS DATE) IS NULL) "
                       "GROUP BY I.STOK_KOD) "
                       "SELECT S.ID, S.STOK_KODU, S.STOK_ADI, S.BIRIM, S.GRUP_KODU, S.STOK_TIPI, "
                       "CAST(S.SATISKDVORAN AS DOUBLE PRECISION) AS SATISKDVORAN, G.GRUP_ADI AS "
                       "STOK_GRUP_ADI, B.BAKIYE_MIKTAR, B.STOK_KOD AS HAREKETLI FROM STOK S "
                       "LEFT JOIN BAKIYESTOK B ON B.STOK_KOD = S.STOK_KODU "
                       "LEFT JOIN GRUPLAR G ON G.GRUP_TURU = 2 AND G.GRUP_KODU = S.GRUP_KODU "
                       "WHERE (S.STOK_TIPI = CAST(:STOKTIPI1 AS INTEGER) OR CAST(:STOKTIPI1 AS INTEGER) IS "
                       "NULL) AND (S.PASIF = CAST(:PASIF1 AS VARCHAR(1)) OR CAST(:PASIF1 AS VARCHAR(1)) IS "
                       "NULL) ORDER BY S.STOK_TIPI, S.STOK_ADI"));
    TarihYaz(s, QStringLiteral("TARIH1"), Tarih);
    if (StokTipi >= 0)
        P(s, QStringLiteral("STOKTIPI1"))->SetAsInteger(StokTipi);
    else
        P(s, QStringLiteral("STOKTIPI1"))->Clear();
    MetinYaz(s, QStringLiteral("PASIF1"), Pasif);
    std::vector<TListeSatiri> r;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TListeSatiri x;
        x.ID = Tamsayi(s, QStringLiteral("ID"));
        x.STOK_KODU = Metin(s, QStringLiteral("STOK_KODU"));
        x.STOK_ADI = Metin(s, QStringLiteral("STOK_ADI"));
        x.BIRIM = Metin(s, QStringLiteral("BIRIM"));
        x.GRUP_KODU = Metin(s, QStringLiteral("GRUP_KODU"));
        x.STOK_GRUP_ADI = Metin(s, QStringLiteral("STOK_GRUP_ADI"));
        x.STOK_TIPI = Tamsayi(s, QStringLiteral("STOK_TIPI"));
        x.SATISKDVORAN = Ondalik(s, QStringLiteral("SATISKDVORAN"));
        if (Metin(s, QStringLiteral("HAREKETLI")).isEmpty()) {
            x.BAKIYE_DURUMU = QStringLiteral("İşlem Görmemiş");
        } else {
            const double b = Ondalik(s, QStringLiteral("BAKIYE_MIKTAR"));
            x.BAKIYE_MIKTAR = b;
            x.BAKIYE_DURUMU = b < 0    ? QStringLiteral("Eksi Bakiye")
                              : b == 0 ? QStringLiteral("Bakiyesiz")
                                       : QStringLiteral("Artı Bakiye");
        }
        r.push_back(std::move(x));
    }
    s.Close();
    k.Bitir();
    return r;
}

bool HareketGormus(fb::Database& Db, const QString& StokKodu) {
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM ISLEMLER WHERE STOK_KOD = :KOD"));
    P(s, QStringLiteral("KOD"))->SetAsString(StokKodu.trimmed());
    s.ExecQuery();
    const bool var = !s.Eof();
    s.Close();
    k.Bitir();
    return var;
}

QStringList StoklariSil(fb::Database& Db, const std::vector<int>& IDler, const TSilmeKaydi& Kayit) {
    QStringList silinen;
    TIslemKapsami k(Db, nullptr, true);
    fb::Statement oku(&Db, &k.Tr()), fiyat(&Db, &k.Tr()), kart(&Db, &k.Tr());
    fiyat.SetSQL(QStringLiteral("DELETE FROM STOK_FIYATLAR WHERE STOK_KODU = :KOD"));
    kart.SetSQL(QStringLiteral("DELETE FROM STOK WHERE STOK_KODU = :KOD"));
    for (size_t bas = 0; bas < IDler.size(); bas += kDilim) {
        QStringList idler;
        for (size_t i = bas; i < std::min(IDler.size(), bas + kDilim); ++i)
            idler << QString::number(IDler[i]);
        // Integers only: the text of the list is made here from numbers.
        oku.SetSQL(
            QStringLiteral("SELECT S.STOK_KODU, S.STOK_ADI FROM STOK S WHERE S.ID IN (") + idler.join(u',') +
            QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM ISLEMLER I WHERE I.STOK_KOD = S.STOK_KODU)"));
        std::vector<std::pair<QString, QString>> kartlar;
        for (oku.ExecQuery(); !oku.Eof(); oku.Next())
            kartlar.emplace_back(Metin(oku, QStringLiteral("STOK_KODU")),
                                 Metin(oku, QStringLiteral("STOK_ADI")));
        oku.Close();
        for (const auto& [kod, ad] : kartlar) {
            P(fiyat, QStringLiteral("KOD"))->SetAsString(kod);
            fiyat.ExecQuery();
            P(kart, QStringLiteral("KOD"))->SetAsString(kod);
            kart.ExecQuery();
            if (Kayit) Kayit(k.Tr(), kod, ad);
            silinen << kod;
        }
    }
    k.Bitir();
    return silinen;
}

int GrubuDegistir(fb::Database& Db, const QStringList& StokKodlari, const QString& GrupKodu) {
    TIslemKapsami k(Db, nullptr, true);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(QStringLiteral("UPDATE STOK SET GRUP_KODU = :GRUP WHERE STOK_KODU = :KOD"));
    int n = 0;
    for (const QString& kod : StokKodlari) {
        if (kod.trimmed().isEmpty()) continue;
        MetinYaz(s, QStringLiteral("GRUP"), GrupKodu);
        P(s, QStringLiteral("KOD"))->SetAsString(kod.trimmed());
        s.ExecQuery();
        n += int(s.RowsAffected());
    }
    k.Bitir();
    return n;
}

bool MuhasebeKodlariniDegistir(fb::Database& Db, const QStringList& StokKodlari, const QString& SablonKodu) {
    TIslemKapsami k(Db, nullptr, true);
    QStringList sablonSutunlari, atamalar;
    for (const auto& [kart, sablon] : kMuhasebeSutunlari) {
        sablonSutunlari << QString::fromLatin1(sablon);
        atamalar << QStringLiteral("%1 = :%2").arg(QString::fromLatin1(kart), QString::fromLatin1(sablon));
    }
    fb::Statement oku(&Db, &k.Tr());
    oku.SetSQL(QStringLiteral("SELECT FIRST 1 ") + sablonSutunlari.join(QStringLiteral(", ")) +
               QStringLiteral(" FROM GRUPLAR WHERE GRUP_TURU = 32 AND GRUP_KODU = :KOD"));
    P(oku, QStringLiteral("KOD"))->SetAsString(SablonKodu.trimmed());
    oku.ExecQuery();
    if (oku.Eof()) return false;
    QStringList degerler;
    for (const QString& c : sablonSutunlari)
        degerler << Metin(oku, c);
    oku.Close();
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(QStringLiteral("UPDATE STOK SET ") + atamalar.join(QStringLiteral(", ")) +
             QStringLiteral(" WHERE STOK_KODU = :STOKKOD"));
    for (const QString& kod : StokKodlari) {
        if (kod.trimmed().isEmpty()) continue;
        for (qsizetype i = 0; i < sablonSutunlari.size(); ++i)
            MetinYaz(s, sablonSutunlari[i], degerler[i]);
        P(s, QStringLiteral("STOKKOD"))->SetAsString(kod.trimmed());
        s.ExecQuery();
    }
    k.Bitir();
    return true;
}

} // namespace StokListesiIslemleri
