/*
 * Reads, writes and deletes the rows of four member side tables through one set of routines,
 * steered by a fixed description of each table. Tanim picks the description, and the SQL text, the
 * written columns and the history kind follow from it. Rows travel as maps from column name to
 * value; reads return whatever the query selects, while SatirYaz lets through only the described
 * columns. A new column therefore has to be added to its description before it can be saved.
 */
#include "modules/members/UyeAltKayitlari.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "modules/members/UyeSatirSilme.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace UyeAltKayitlari {

using UyeKarti::SatirDegerleri;

namespace {

// Describes one table. Sutunlar lists the columns SatirYaz may write; Tarihler names those among
// them whose values go through TarihDegeri first. The member-number column is kept apart because
// its name differs between tables.
struct TTanim {
    const char* Tablo;
    const char* UyeNo;
    int LogTuru; // 0: no history row
    QStringList Sutunlar;
    QStringList Tarihler;
};

// The descriptions are built on first use and live until the program ends, so the returned
// reference stays valid. The course table is returned after the switch, which gives every path a
// result.
const TTanim& Tanim(TAltTablo t) {
    static const TTanim kAile{"UYEAILE", "UYE_NO", ikUyeAile,
                              QStringList{"YAKINLIGI", "NC_CINSIYETI"} + UyeKarti::KimlikSutunlari() +
                                  UyeKarti::NufusKaydiSutunlari() + UyeKarti::AdresSutunlari() +
                                  UyeKarti::IletisimSutunlari() +
                                  QStringList{"NOT1", "NOT2", "NOT3", "MESLEGI", "MESLEK_DETAYLARI",
                                              "TAHSILI", "INT_KULL_ADI", "INT_SIFRESI", "RESIM"},
                              UyeKarti::NufusKaydiTarihleri()};
    static const TTanim kGorev{"UYEGOREV",
                               "UYENO",
                               ikUyeGorevler,
                               {"KONU", "DETAYLARI", "TARIH_BASLAMA", "TARIH_BITIS", "DEGERLEME", "SON_DURUM",
                                "OZELKOD1", "OZELKOD2"},
                               {"TARIH_BASLAMA", "TARIH_BITIS"}};
    static const TTanim kIstek{
        "UYEISTEK",
        "UYENO",
        ikUyeIstek,
        {"ISTEK_TURU", "TARIH", "KONU", "ACIKLAMA", "TARIH_CEVAP", "YAPILAN_ISLEM", "SONUC"},
        {"TARIH", "TARIH_CEVAP"}};
    static const TTanim kKurs{"UYEKURS",
                              "UYENO",
                              0,
                              {"SINIF_ADI", "DERS_ADI", "BASVURU_TARIHI", "BASVURU_KARAR_TARIHI",
                               "BASVURU_KARAR_NO", "NOTLAR", "BASLAMA_TARIHI", "BITIS_TARIHI", "OGETMEN",
                               "GUN", "BASLAMA_SAATI", "BITIS_SAATI", "SON_DURUM"},
                              {"BASVURU_TARIHI", "BASVURU_KARAR_TARIHI", "BASLAMA_TARIHI", "BITIS_TARIHI"}};
    switch (t) {
    case atAile:
        return kAile;
    case atGorev:
        return kGorev;
    case atIstek:
        return kIstek;
    case atKurs:
        break;
    }
    return kKurs;
}

// The text that identifies the row in the history: the full name for a family member, the subject
// for a duty or request. Courses have no KONU column, but with LogTuru 0 they never get here.
QString LogAciklamasi(TAltTablo t, const TSatir& s) {
    if (t == atAile)
        return s.value(QStringLiteral("NC_ADI")).toString() + u' ' +
               s.value(QStringLiteral("NC_SOYADI")).toString();
    return s.value(QStringLiteral("KONU")).toString();
}

} // namespace

// The name is joined into the SQL text, since an identifier cannot be bound as a parameter; it has
// to come from the fixed descriptions.
QString TabloAdi(TAltTablo Tablo) {
    return QString::fromLatin1(Tanim(Tablo).Tablo);
}

QString UyeNoSutunu(TAltTablo Tablo) {
    return QString::fromLatin1(Tanim(Tablo).UyeNo);
}

std::vector<TSatir> Satirlar(fb::Database& Db, TAltTablo Tablo, int UyeNo) {
    std::vector<TSatir> r;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT * FROM ") + TabloAdi(Tablo) + QStringLiteral(" WHERE ") + UyeNoSutunu(Tablo) +
            QStringLiteral(" = :NO ORDER BY ID"),
        [UyeNo](fb::Statement& q) { q.ParamByName(QStringLiteral("NO"))->SetAsInteger(UyeNo); },
        [&r](fb::Statement& q) { r.push_back(SatirDegerleri(q)); });
    return r;
}

// The map stays empty when no row has this ID.
TSatir SatirOku(fb::Database& Db, TAltTablo Tablo, int ID) {
    TSatir r;
    OrtakIslemler::SatirlariOku(
        Db, QStringLiteral("SELECT * FROM ") + TabloAdi(Tablo) + QStringLiteral(" WHERE ID = :ID"),
        [ID](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); },
        [&r](fb::Statement& q) { r = SatirDegerleri(q); });
    return r;
}

int SatirYaz(fb::Database& Db, TAltTablo Tablo, int UyeNo, TSatir Degerler, int ID) {
    const TTanim& t = Tanim(Tablo);
    // Assigning by key also adds dates the caller left out, so they are written as empty. The
    // picture and the password below behave the same way, whereas another omitted column keeps its
    // stored value on an update. Pass the complete row when editing.
    for (const QString& a : t.Tarihler)
        Degerler[a] = UyeKarti::TarihDegeri(Degerler.value(a));
    if (t.Sutunlar.contains(QStringLiteral("RESIM")) &&
        Degerler.value(QStringLiteral("RESIM")).toBytes().isEmpty())
        Degerler[QStringLiteral("RESIM")] = Variant::null();
    if (t.Sutunlar.contains(QStringLiteral("INT_SIFRESI")))
        Degerler[QStringLiteral("INT_SIFRESI")] =
            UyeKarti::SifreDegeri(Degerler.value(QStringLiteral("INT_SIFRESI")).toString());
    // Keys outside the description are dropped here: a row taken from KursListesi also carries ID
    // and ADI_SOYADI, and neither reaches the statement.
    QStringList sutunlar;
    for (const QString& a : t.Sutunlar)
        if (Degerler.contains(a)) sutunlar << a;
    // Set last from the parameter, so it overrides a member number already in the map and an
    // update also ties the row to UyeNo.
    sutunlar << UyeNoSutunu(Tablo);
    Degerler[UyeNoSutunu(Tablo)] = UyeNo;

    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    int kayitID = 0;
    bool yeni = ID < 1;
    if (!yeni) {
        fb::Statement st(&Db, &yazma.Tr);
        st.SetSQL(UyeKarti::GuncellemeMetni(TabloAdi(Tablo), sutunlar));
        UyeKarti::DegerleriBagla(st, sutunlar, Degerler);
        st.ParamByName(QStringLiteral("ID_"))->SetAsInteger(ID);
        st.ExecQuery();
        // No affected row means the ID is gone, and the insert below takes over. Editing ID 17
        // after its deletion may thus return 42, so the caller must go on with the returned id.
        if (st.RowsAffected() > 0)
            kayitID = ID;
        else
            yeni = true; // deleted meanwhile: written anew
    }
    if (yeni) {
        fb::Statement st(&Db, &yazma.Tr);
        st.SetSQL(UyeKarti::EklemeMetni(TabloAdi(Tablo), sutunlar));
        UyeKarti::DegerleriBagla(st, sutunlar, Degerler);
        st.ExecQuery();
        // The insert statement has to hand back the new id as its first field.
        kayitID = st.Fields(0)->AsInteger();
    }
    // The kind of entry depends on the ID passed in, not on which statement ran: a row written
    // anew after a deletion is still logged as changed.
    if (t.LogTuru)
        OrtakIslemler::LogYaz(Db, yazma.Tr, ID < 1 ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti,
                              uint8_t(t.LogTuru), LogAciklamasi(Tablo, Degerler), 0, TDateTime(),
                              QString::number(UyeNo), Currency());
    // Row and history entry are confirmed together, so this must stay after both.
    yazma.Onayla();
    return kayitID;
}

bool SatirSil(fb::Database& Db, TAltTablo Tablo, int ID) {
    return UyeSatirSilme::IdIleSil(Db, TabloAdi(Tablo), ID);
}

// FIRST 1 keeps the subquery to a single value even if a member number occurs twice. An enrolment
// without a matching member stays in the list with a null name.
std::vector<TSatir> KursListesi(fb::Database& Db) {
    std::vector<TSatir> r;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT K.*, (SELECT FIRST 1 U.ADI_SOYADI FROM UYE U WHERE U.UY_UYE_NO = K.UYENO) AS "
                       "ADI_SOYADI FROM UYEKURS K ORDER BY K.SINIF_ADI, K.DERS_ADI, K.ID"),
        {}, [&r](fb::Statement& q) { r.push_back(SatirDegerleri(q)); });
    return r;
}

// The code is the position in the list, so reordering or inserting texts would change the meaning
// of stored values. TAHSILI 5 gives "Lise"; 11 lies past its eleven entries and comes back as
// "11", as does any number for a column not listed.
QString AileKodMetni(const QString& Sutun, int Deger) {
    static const QMap<QString, QStringList> kMetinler = {
        {"NC_CINSIYETI", {"Erkek", "Kadın"}},
        {"NC_MEDENI_HALI", {"Evli", "Bekar", "Boşanmış"}},
        {"NC_VERILIS_NEDENI", {"Yenileme", "Kayıp", "Doğum"}},
        {"TAHSILI",
         {"Okur Yazarlığı Yok", "Okur Yazar", "İlkokul", "İlköğretim", "Orta Okul", "Lise", "Meslek Lisesi",
          "Üniversite (Önlisans)", "Üniversite (Lisans)", "Doktora", "Öğrenci Değil"}}};
    if (Deger == -1) return {};
    const QStringList m = kMetinler.value(Sutun);
    return Deger >= 0 && Deger < m.size() ? m.at(Deger) : QString::number(Deger);
}

} // namespace UyeAltKayitlari
