/*
 * Writes and reads the LOG table and keeps the print count of a document. The write paths meet in
 * the LogYaz overload that takes a transaction: the other overload opens and confirms one around
 * it, and the deleted-card writer calls it in the transaction it is handed. Document entries are
 * found by ISLEM_ID, card entries by ISLEM_ID 0 with document type and code. Both history readers
 * return the newest entry first, an order SonKaydedenAdi depends on.
 */
#include "modules/common/LogYazici.h"

#include "core/db/VeriKatmani.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace OrtakIslemler {

// The returned function holds Db by reference, so Db must outlive it; BelgeTipi is copied.
TSilinenKartYazici SilinenKartYazici(fb::Database& Db, uint8_t BelgeTipi) {
    return [&Db, BelgeTipi](fb::Transaction& Tr, const QString& Kod, const QString& Ad) {
        // ID 0 and the code in the BELGENO position are what KartGecmisiOku searches by, so
        // changing either here hides deletions from a card's history. The name goes into ACIKLAMA,
        // and the empty date is stored as Null.
        LogYaz(Db, Tr, ltSilindi, BelgeTipi, Ad, 0, TDateTime(), Kod, Currency());
    };
}

QString LogEklemeSQL() {
    return QStringLiteral(
        "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_NO, KULLANICI_ADI, BELGE_TIPI, ISLEM_ID, "
        "TARIH, BELGENO, ACIKLAMA, TUTAR) VALUES (:ISLEM_TIPI, :ZAMAN, :KULLANICI_NO, "
        ":KULLANICI_ADI, :BELGE_TIPI, :ISLEM_ID, :TARIH, :BELGENO, :ACIKLAMA, :TUTAR)");
}

// Sets each parameter named in LogEklemeSQL; a column added there needs its value here too. With
// no active user, both user fields are written as empty text and the entry is still made.
void LogParametreleriniYaz(fb::Statement& st, uint8_t IslemTipi, uint8_t BelgeTipi, const QString& Aciklama,
                           int IslemID, TDateTime Tarih, const QString& BelgeNo, Currency Tutar) {
    const MurvaDB::TKullaniciBilgisi* k = MurvaDB::AktifKullanici.get();
    st.ParamByName(QStringLiteral("ISLEM_TIPI"))->SetAsInteger(IslemTipi);
    st.ParamByName(QStringLiteral("ZAMAN"))->SetAsDateTime(DateTimeUtils::Now());
    st.ParamByName(QStringLiteral("KULLANICI_NO"))->SetAsString(k ? k->KullaniciKodu.left(20) : QString());
    // The column holds 30 characters of a name that may have 50.
    st.ParamByName(QStringLiteral("KULLANICI_ADI"))->SetAsString(k ? k->AdiSoyadi.left(30) : QString());
    st.ParamByName(QStringLiteral("BELGE_TIPI"))->SetAsInteger(BelgeTipi);
    st.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    if (Tarih.isEmpty())
        st.ParamByName(QStringLiteral("TARIH"))->Clear();
    else
        st.ParamByName(QStringLiteral("TARIH"))->SetAsDateTime(Tarih);
    st.ParamByName(QStringLiteral("BELGENO"))->SetAsString(BelgeNo);
    // Cut to the first 100 characters; a longer description loses its end.
    st.ParamByName(QStringLiteral("ACIKLAMA"))->SetAsString(Aciklama.left(100));
    st.ParamByName(QStringLiteral("TUTAR"))->SetAsCurrency(Tutar);
}

// Leaves the end of Tr to the caller, so the entry is kept or undone together with the work it
// records.
void LogYaz(fb::Database& Db, fb::Transaction& Tr, uint8_t IslemTipi, uint8_t BelgeTipi,
            const QString& Aciklama, int IslemID, TDateTime Tarih, const QString& BelgeNo, Currency Tutar) {
    TSorguKapsami q(Db, &Tr, LogEklemeSQL());
    LogParametreleriniYaz(q.St(), IslemTipi, BelgeTipi, Aciklama, IslemID, Tarih, BelgeNo, Tutar);
    q.Calistir();
    q.Bitir();
}

void LogYaz(fb::Database& Db, uint8_t IslemTipi, uint8_t BelgeTipi, const QString& Aciklama, int IslemID,
            TDateTime Tarih, const QString& BelgeNo, Currency Tutar) {
    TSorguKapsami::TYazma yazma(Db);
    fb::Transaction& tr = yazma.Tr;
    LogYaz(Db, tr, IslemTipi, BelgeTipi, Aciklama, IslemID, Tarih, BelgeNo, Tutar);
    // The inner LogYaz does not confirm anything, so this must follow it.
    yazma.Onayla();
}

int YazdirmaSayisiArttir(fb::Database& Db, int IslemID) {
    // Waits for another workstation printing the same document, so both prints are counted.
    TSorguKapsami::TYazma yazma(Db, {QStringLiteral("write"), QStringLiteral("read_committed"),
                                     QStringLiteral("rec_version"), QStringLiteral("wait"),
                                     QStringLiteral("lock_timeout=30")});
    fb::Transaction& tr = yazma.Tr;
    // Stays 0 when no row has this ID: the update then changes nothing and the select below is
    // empty.
    int sayi = 0;
    {
        // The update comes first because it locks the row until the transaction ends. A count of 4
        // becomes 5 and a Null becomes 1; a second workstation waits up to 30 seconds and then
        // counts on from the stored 5.
        TSorguKapsami q(
            Db, &tr,
            QStringLiteral("UPDATE ISLEMLISTE SET YAZDIRMA_SAYISI = COALESCE(YAZDIRMA_SAYISI, 0) + 1 "
                           "WHERE ISLEM_ID = :pIslemID"));
        q.St().ParamByName(QStringLiteral("pIslemID"))->SetAsInteger(IslemID);
        q.Calistir();
        q.Bitir();
    }
    {
        // Read in the same transaction, before it is confirmed, so the number returned is the one
        // this call set and not that of a later print.
        TSorguKapsami q(Db, &tr,
                        QStringLiteral("SELECT YAZDIRMA_SAYISI FROM ISLEMLISTE WHERE ISLEM_ID = :pIslemID"));
        q.St().ParamByName(QStringLiteral("pIslemID"))->SetAsInteger(IslemID);
        q.Calistir();
        if (!q.St().Eof() && !q.St().Fields(0)->IsNull()) sayi = q.St().Fields(0)->AsInteger();
        q.Bitir();
    }
    yazma.Onayla();
    return sayi;
}

namespace {

// The LOG rows the select gives, in its order.
std::vector<TLogSatiri> LogSatirlariniOku(TSorguKapsami& q) {
    std::vector<TLogSatiri> r;
    q.Calistir();
    fb::Statement& st = q.St();
    auto f = [&](const char* ad) { return st.FieldByName(QString::fromLatin1(ad)); };
    while (!st.Eof()) {
        TLogSatiri s;
        s.ID = AlanOkuma::Tamsayi(st, "ID");
        s.ISLEM_TIPI = AlanOkuma::Tamsayi(st, "ISLEM_TIPI");
        s.ZAMAN = AlanOkuma::Zaman(st, "ZAMAN");
        s.KULLANICI_NO = f("KULLANICI_NO")->AsString();
        s.KULLANICI_ADI = f("KULLANICI_ADI")->AsString();
        s.BELGE_TIPI = AlanOkuma::Tamsayi(st, "BELGE_TIPI");
        s.ISLEM_ID = AlanOkuma::Tamsayi(st, "ISLEM_ID");
        s.TARIH = AlanOkuma::Zaman(st, "TARIH");
        s.BELGENO = f("BELGENO")->AsString();
        s.ACIKLAMA = f("ACIKLAMA")->AsString();
        s.TUTAR = AlanOkuma::Para(st, "TUTAR");
        // s is made anew for each row, so moving it out leaves nothing behind for the next one.
        r.push_back(std::move(s));
        st.Next();
    }
    q.Bitir();
    return r;
}

} // namespace

std::vector<TLogSatiri> KayitGecmisiOku(fb::Database& Db, int IslemID) {
    TSorguKapsami q(
        Db, nullptr,
        QStringLiteral("SELECT * FROM LOG WHERE ISLEM_ID = :ISLEM_ID ORDER BY ZAMAN DESC, ID DESC"));
    q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    return LogSatirlariniOku(q);
}

std::vector<TLogSatiri> KartGecmisiOku(fb::Database& Db, int BelgeTipi, const QString& Kod) {
    TSorguKapsami q(Db, nullptr,
                    QStringLiteral("SELECT * FROM LOG WHERE ISLEM_ID = 0 AND BELGE_TIPI = :BELGE_TIPI AND "
                                   "BELGENO = :BELGENO ORDER BY ZAMAN DESC, ID DESC"));
    q.St().ParamByName(QStringLiteral("BELGE_TIPI"))->SetAsInteger(BelgeTipi);
    q.St().ParamByName(QStringLiteral("BELGENO"))->SetAsString(Kod);
    return LogSatirlariniOku(q);
}

// Takes the first save, change or copy in the list, so Satirlar must be newest first. With a
// deletion on top and a change below it, the user of the change is returned. A blank name falls
// back to the user's code, and a list with no such entry gives empty text.
QString SonKaydedenAdi(const std::vector<TLogSatiri>& Satirlar) {
    for (const TLogSatiri& s : Satirlar)
        if (s.ISLEM_TIPI == ltKayit || s.ISLEM_TIPI == ltDegisti || s.ISLEM_TIPI == ltKopya)
            return s.KULLANICI_ADI.trimmed().isEmpty() ? s.KULLANICI_NO.trimmed() : s.KULLANICI_ADI.trimmed();
    return {};
}

int YazdirmaSayisiOku(fb::Database& Db, int IslemID) {
    TSorguKapsami q(Db, nullptr,
                    QStringLiteral("SELECT YAZDIRMA_SAYISI FROM ISLEMLISTE WHERE ISLEM_ID = :pIslemID"));
    q.St().ParamByName(QStringLiteral("pIslemID"))->SetAsInteger(IslemID);
    q.Calistir();
    // A missing document reads as 0 prints, as in YazdirmaSayisiArttir.
    const int sayi = q.St().Eof() ? 0 : AlanOkuma::Tamsayi(q.St().Fields(0));
    q.Bitir();
    return sayi;
}

QString LogIslemTipiMetni(int IslemTipi) {
    switch (IslemTipi) {
    case 0:
        return QStringLiteral("Kayıt");
    case 1:
        return QStringLiteral("Değiştirildi");
    case 2:
        return QStringLiteral("Silindi");
    case 3:
        return QStringLiteral("Yazdır");
    case 4:
        return QStringLiteral("Kayıt-Çoğalt");
    default:
        // A type without a text shows as its number, so 9 gives "9" and the row stays readable.
        return QString::number(IslemTipi);
    }
}

} // namespace OrtakIslemler
