#include "modules/documents/Ajanda.h"
#include "modules/documents/EkranGecisArayuzu.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatSettings.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace OrtakIslemler {

namespace {

const QString SatirSonu = QStringLiteral("\r\n");

// The caller's transaction, or one of our own committed at the end (rolled back on a throw).
class TAjandaIslemi {
public:
    TAjandaIslemi(fb::Database& Db, fb::Transaction* Tr) : fDb(Db), fTr(Tr) {
        if (!fTr) {
            fKendi.emplace(Db);
            fTr = &fKendi->Tr;
        }
    }
    TAjandaIslemi(const TAjandaIslemi&) = delete;
    TAjandaIslemi& operator=(const TAjandaIslemi&) = delete;

    std::unique_ptr<fb::Statement> Komut(const QString& Sql) { return YeniKomut(fDb, *fTr, Sql); }
    void Bitir() {
        if (fKendi) fKendi->Onayla();
    }

private:
    fb::Database& fDb;
    fb::Transaction* fTr;
    std::optional<TSorguKapsami::TYazma> fKendi;
};

// The entry's rows of a record: its own source's, and those written before sources were kept.
const char* const KayitKosulu = "ISLEM_ID = :ISLEMID AND (KAYNAK = :KAYNAK OR KAYNAK IS NULL)";

struct TAjandaSatiri {
    int IslemID = 0;
    TAjandaKaynagi Kaynak = akBelge;
    int IslemKodu = 0;
    TDateTime Baslangic;
    int Dakika = 0;
    QString Baslik, Mesaj;
};

void Yenile() {
    EkranGecisleri().AjandaEkraniYenile();
}

// Appends the record's entry, or rewrites the first one it has (further ones stay as they are).
void AjandaSatiriYaz(fb::Database& Db, fb::Transaction* Tr, int AnahtarID, const TAjandaSatiri& S) {
    TAjandaIslemi is(Db, Tr);
    int id = 0;
    {
        auto q =
            is.Komut(QStringLiteral("SELECT FIRST 1 ID FROM AJANDA WHERE %1 ORDER BY KAYNAK NULLS LAST, ID")
                         .arg(QLatin1String(KayitKosulu)));
        q->ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(AnahtarID);
        q->ParamByName(QStringLiteral("KAYNAK"))->SetAsSmallInt(S.Kaynak);
        q->ExecQuery();
        if (!q->Eof()) id = q->Fields(0)->AsInteger();
        q->Close();
    }
    const QString alanlar = QStringLiteral(
        "TYPE1 = :TYPE1, START1 = :START1, FINISH = :FINISH, OPTIONS = :OPTIONS, CAPTION = :CAPTION, "
        "RECURRENCEINDEX = :RECURRENCEINDEX, LOCALTION = :LOCALTION, MESSAGE1 = :MESSAGE1, "
        "REMINDERDATA = :REMINDERDATA, REMINDERMINUTES = :REMINDERMINUTES, STATE = :STATE, "
        "LABELCOLOR = :LABELCOLOR, ISLEM_ID = :ISLEM_ID, ISLEM_KODU = :ISLEM_KODU, "
        "KULLANICI_NO = :KULLANICI_NO, KAYNAK = :KAYNAK");
    auto w =
        is.Komut(id ? QStringLiteral("UPDATE AJANDA SET %1 WHERE ID = :ID").arg(alanlar)
                    : QStringLiteral(
                          "INSERT INTO AJANDA (TYPE1, START1, FINISH, OPTIONS, CAPTION, RECURRENCEINDEX, "
                          "LOCALTION, MESSAGE1, REMINDERDATA, REMINDERMINUTES, STATE, LABELCOLOR, ISLEM_ID, "
                          "ISLEM_KODU, KULLANICI_NO, KAYNAK) VALUES (:TYPE1, :START1, :FINISH, :OPTIONS, "
                          ":CAPTION, :RECURRENCEINDEX, :LOCALTION, :MESSAGE1, :REMINDERDATA, "
                          ":REMINDERMINUTES, :STATE, :LABELCOLOR, :ISLEM_ID, :ISLEM_KODU, :KULLANICI_NO, "
                          ":KAYNAK)"));
    auto p = [&](const char* ad) { return w->ParamByName(QString::fromLatin1(ad)); };
    p("TYPE1")->SetAsInteger(AjandaTipi);
    p("START1")->SetAsDateTime(S.Baslangic);
    p("FINISH")->SetAsDateTime(S.Baslangic);
    p("OPTIONS")->SetAsInteger(AjandaSecenekleri);
    p("CAPTION")->SetAsString(S.Baslik.left(200));
    p("RECURRENCEINDEX")->SetAsInteger(AjandaTekrarSirasi);
    p("LOCALTION")->SetAsString(QString());
    p("MESSAGE1")->SetAsString(S.Mesaj);
    p("REMINDERDATA")->SetAsDateTime(S.Baslangic);
    p("REMINDERMINUTES")->SetAsInteger(S.Dakika);
    p("STATE")->SetAsInteger(AjandaDurumu);
    p("LABELCOLOR")->SetAsInteger(AjandaEtiketRengi);
    p("ISLEM_ID")->SetAsInteger(S.IslemID);
    p("ISLEM_KODU")->SetAsInteger(S.IslemKodu);
    const auto& k = MurvaDB::AktifKullanici;
    p("KULLANICI_NO")->SetAsString(k ? k->KullaniciKodu.left(20) : QString());
    p("KAYNAK")->SetAsSmallInt(S.Kaynak);
    if (id) p("ID")->SetAsInteger(id);
    w->ExecQuery();
    is.Bitir();
    // In a caller's transaction the agenda learns of it from the database event at the commit.
    if (!Tr) Yenile();
}

// "UNVANI ADI_SOYADI" of the current account; empty for an unknown code.
QString CariMetni(fb::Database& Db, fb::Transaction* Tr, const QString& CariKodu) {
    if (CariKodu.isEmpty()) return {};
    TAjandaIslemi is(Db, Tr);
    auto q = is.Komut(QStringLiteral("SELECT FIRST 1 UNVANI, ADI_SOYADI FROM CARI WHERE KODU = :KODU"));
    q->ParamByName(QStringLiteral("KODU"))->SetAsString(CariKodu);
    q->ExecQuery();
    QString r;
    if (!q->Eof()) r = q->Fields(0)->AsString() + u' ' + q->Fields(1)->AsString();
    q->Close();
    is.Bitir();
    return r;
}

QString OrjinalBelgeMetni(int OrjinalDoviz) {
    return OrjinalDoviz == 0 ? QStringLiteral("Yerel Para") : QStringLiteral("Döviz");
}

} // namespace

int HatirlatmaSuresiMetni(const QString& Metin) {
    const QStringList kelimeler = Donusumler::KucukHarfTR(Metin).split(u' ', Qt::SkipEmptyParts);
    if (kelimeler.size() < 2) return 0;
    int n = 0;
    if (!SysUtils::TryStrToInt(kelimeler[0], n)) return 0;
    const QString& birim = kelimeler[1];
    if (birim == u"dakika") return n;
    if (birim == u"saat") return n * 60;
    if (birim == u"gün") return n * 1440;
    if (birim == u"hafta") return n * 10080;
    return 0;
}

TDateTime AjandaBaslangici(TDateTime Tarih, const QString& Saat) {
    const TDateTime gun = DateTimeUtils::DateOf(Tarih);
    const QString s = Saat.trimmed();
    if (s.isEmpty()) return gun;
    TDateTime saat;
    if (!SysUtils::TryStrToTime(s, saat)) return DateTimeUtils::Now();
    const TDateTime t = DateTimeUtils::TimeOf(saat);
    // Days before the base day count their time forwards too (-1.25 is 29.12.1899 06:00).
    return gun.value < 0 ? TDateTime(gun.value - t.value) : TDateTime(gun.value + t.value);
}

void AjandaKaydiniSil(fb::Database& Db, int ISLEM_ID, TAjandaKaynagi Kaynak, fb::Transaction* Tr) {
    if (Tr) {
        // Inside the caller's save: its statement kept prepared in the caller's pool when one is
        // active; the agenda is refreshed by the caller after its commit.
        TSorguKapsami q(Db, Tr,
                        QStringLiteral("DELETE FROM AJANDA WHERE %1").arg(QLatin1String(KayitKosulu)));
        q.St().ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(ISLEM_ID);
        q.St().ParamByName(QStringLiteral("KAYNAK"))->SetAsSmallInt(Kaynak);
        q.Calistir();
        q.Bitir();
        return;
    }
    TAjandaIslemi is(Db, Tr);
    auto q = is.Komut(QStringLiteral("DELETE FROM AJANDA WHERE %1").arg(QLatin1String(KayitKosulu)));
    q->ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(ISLEM_ID);
    q->ParamByName(QStringLiteral("KAYNAK"))->SetAsSmallInt(Kaynak);
    q->ExecQuery();
    const bool silindi = q->RowsAffected() > 0;
    is.Bitir();
    if (silindi && !Tr) Yenile();
}

QString BelgeAjandaBasligi(const TIslemListesiKaydi& Kayit, const QString& CariMetni) {
    return Kayit.BELGE_NO + u' ' + IslemKoduUzunMetni(Kayit.ISLEM_KODU) + u' ' + CariMetni;
}

QString BelgeAjandaMesaji(const TIslemListesiKaydi& Kayit, const QString& CariMetni) {
    using namespace SysUtils;
    const QStringList s = {
        QStringLiteral("Belge Türü      :") + IslemKoduUzunMetni(Kayit.ISLEM_KODU),
        QStringLiteral("Cari                :") + CariMetni,
        QStringLiteral("Belge No        :") + Kayit.BELGE_NO,
        QStringLiteral("Belge Tarihi    :") + DateToStr(Kayit.TARIH),
        QStringLiteral("Vade Tarihi     :") + DateToStr(Kayit.VADE),
        QStringLiteral("Orinal Belge   :") + OrjinalBelgeMetni(Kayit.ORJINAL_DOVIZ),
        QStringLiteral("Yerel Para      :") + CurrToStr(Kayit.TUTAR),
        QStringLiteral("Döviz Cinsi     :") + DovizKoduMetni(Kayit.DOVIZ_CINSI),
        QStringLiteral("Döviz Tutarı   :") + CurrToStr(Kayit.DOVIZ_TUTAR),
        QStringLiteral("------NOTLAR------"),
        Kayit.NOTLAR,
        Kayit.NOT1,
        Kayit.NOT2,
        Kayit.NOT3,
    };
    return s.join(SatirSonu);
}

QString KambiyoAjandaBasligi(const TKambiyoKayitlari& Kayit, const QString& CariMetni) {
    return KambiyoTuruMetni(Kayit.KAMBIYO_TURU) + u'-' + Kayit.BELGE_NO + u'-' + Kayit.BANKA + u'-' +
           CariMetni;
}

QString KambiyoAjandaMesaji(const TKambiyoKayitlari& Kayit, const QString& CariMetni) {
    using namespace SysUtils;
    const QStringList s = {
        QStringLiteral("Belge Türü      :") + KambiyoTuruMetni(Kayit.KAMBIYO_TURU),
        QStringLiteral("Belge No        :") + Kayit.BELGE_NO,
        QStringLiteral("Cari               :") + CariMetni,
        QStringLiteral("Banka Adı       :") + Kayit.BANKA,
        QStringLiteral("Şubesi            :") + Kayit.SUBE,
        QStringLiteral("Orinal Belge   :") + OrjinalBelgeMetni(Kayit.ORJINAL_BELGE),
        QStringLiteral("Yerel Para      :") + CurrToStr(Kayit.TUTAR),
        QStringLiteral("Döviz Cinsi     :") + DovizKoduMetni(Kayit.DOVIZ_CINSI),
        QStringLiteral("Döviz Tutarı   :") + CurrToStr(Kayit.DOVIZ_TUTAR),
        QStringLiteral("Vadesi           :") + DateToStr(Kayit.VADESI),
    };
    return s.join(SatirSonu);
}

std::function<void(fb::Transaction& Tr, int IslemID)> BelgeHatirlatmaAdimi(fb::Database& Db,
                                                                           const TIslemListesiKaydi& Baslik) {
    return [&Db, &Baslik](fb::Transaction& Tr, int ID) {
        if (!Baslik.HATIRLATMA) return AjandaKaydiniSil(Db, ID, akBelge, &Tr);
        TIslemListesiKaydi b = Baslik;
        b.ISLEM_ID = ID;
        if (b.VADE.isEmpty() || b.VADE.value == 0) b.VADE = b.TARIH;
        BelgeAjandaKaydiYaz(Db, b, &Tr);
    };
}

void BelgeAjandaKaydiYaz(fb::Database& Db, const TIslemListesiKaydi& Kayit, fb::Transaction* Tr) {
    const QString cari = CariMetni(Db, Tr, Kayit.CARI_KOD);
    TAjandaSatiri s;
    s.IslemID = Kayit.ISLEM_ID;
    s.Kaynak = akBelge;
    s.IslemKodu = Kayit.ISLEM_KODU;
    s.Baslangic = AjandaBaslangici(Kayit.VADE, Kayit.SAAT);
    s.Dakika = HatirlatmaSuresiMetni(Kayit.HATIRLATMA_ZAMANI);
    s.Baslik = BelgeAjandaBasligi(Kayit, cari);
    s.Mesaj = BelgeAjandaMesaji(Kayit, cari);
    AjandaSatiriYaz(Db, Tr, Kayit.ISLEM_ID, s);
}

void HukukAjandaKaydiYaz(fb::Database& Db, const QString& Saat, int OlayID, const QString& HatirlatmaMetni,
                         TDateTime Tarih, const QString& Mesaj, const QString& Baslik, fb::Transaction* Tr) {
    TAjandaSatiri s;
    s.IslemID = OlayID;
    s.Kaynak = akHukuk;
    s.IslemKodu = 0;
    s.Baslangic = AjandaBaslangici(Tarih, Saat);
    s.Dakika = HatirlatmaSuresiMetni(HatirlatmaMetni);
    s.Baslik = Baslik;
    s.Mesaj = Mesaj;
    AjandaSatiriYaz(Db, Tr, OlayID, s);
}

void KambiyoAjandaKaydiYaz(fb::Database& Db, int KambiyoID, const TKambiyoKayitlari& Kayit,
                           const QString& HatirlatmaMetni, fb::Transaction* Tr) {
    const QString cari = CariMetni(Db, Tr, Kayit.CARI_KOD);
    TAjandaSatiri s;
    s.IslemID = Kayit.ID; // the entry found by the id passed carries the record's own
    s.Kaynak = akKambiyo;
    s.IslemKodu = Kayit.KAMBIYO_TURU;
    s.Baslangic = AjandaBaslangici(Kayit.VADESI, KambiyoHatirlatmaSaati);
    s.Dakika = HatirlatmaSuresiMetni(HatirlatmaMetni);
    s.Baslik = KambiyoAjandaBasligi(Kayit, cari);
    s.Mesaj = KambiyoAjandaMesaji(Kayit, cari);
    AjandaSatiriYaz(Db, Tr, KambiyoID, s);
}

} // namespace OrtakIslemler
