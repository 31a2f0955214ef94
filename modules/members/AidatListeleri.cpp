/*
 * Reads the stored accruals (kind 61) or receipts (kind 60) through one shared query on ISLEMLISTE
 * and turns each row into a list line with the member's and the cash box's names. The two public
 * lists differ in the kind they pass on. Member and date limits go into the SQL, while a range of
 * receipt numbers is applied to the rows after reading.
 */
#include "modules/members/AidatListeleri.h"

#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>

namespace AidatListeleri {

// The divisor just above 50 keeps the last receipt of a book in it: 50 / 50.001 + 1 is 1.99998 and
// gives book 1, while 51 gives 2.02 and so book 2. 0 and below belong to no book.
int MakbuzDefteri(int BelgeNo) {
    return BelgeNo <= 0 ? 0 : int(std::floor(BelgeNo / 50.001 + 1));
}

namespace {

// Text that is not wholly a number counts as 0, so "12a" gives 0 and " 0012 " gives 12.
int Sayi(const QString& s) {
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

std::vector<TListeSatiri> Liste(fb::Database& Db, int IslemKodu, const TListeSuzgeci& f) {
    std::vector<TListeSatiri> r;
    const bool makbuz =
        IslemKodu == 60 && (!f.IlkMakbuzNo.trimmed().isEmpty() || !f.SonMakbuzNo.trimmed().isEmpty());
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    // UYE_NO is text here, and a cast of anything but digits would fail the whole query. The
    // SIMILAR TO test lets 1 to 9 digits through, which fit an INTEGER, and makes the rest NULL,
    // so such a line is still listed, without a member's name.
    QString sql = QStringLiteral(
        "SELECT L.ISLEM_ID, L.ISLEM_KODU, L.UYE_NO, L.TARIH, L.BELGE_NO, L.ACIKLAMA, L.KOD, L.TUTAR, "
        "(SELECT FIRST 1 U.NC_TCKIMLIK FROM UYE U WHERE U.UY_UYE_NO = L.UYE_NO_SAYI), "
        "(SELECT FIRST 1 U.NC_ADI FROM UYE U WHERE U.UY_UYE_NO = L.UYE_NO_SAYI), "
        "(SELECT FIRST 1 U.NC_SOYADI FROM UYE U WHERE U.UY_UYE_NO = L.UYE_NO_SAYI), "
        "(SELECT FIRST 1 K.KASA_ADI FROM KASA K WHERE K.KASA_KODU = L.KASA_KOD) FROM (SELECT H.*, "
        "IIF(H.UYE_NO SIMILAR TO '[0-9]{1,9}', CAST(H.UYE_NO AS INTEGER), NULL) AS UYE_NO_SAYI FROM "
        "ISLEMLISTE H "
        "WHERE H.ISLEM_KODU = :KOD) L WHERE 1 = 1");
    if (f.UyeNo) sql += QStringLiteral(" AND L.UYE_NO = :NO");
    if (!makbuz) {
        if (!f.Baslangic.isEmpty()) sql += QStringLiteral(" AND L.TARIH >= :BAS");
        if (!f.Bitis.isEmpty()) sql += QStringLiteral(" AND L.TARIH <= :BIT");
    }
    q.SetSQL(sql + QStringLiteral(" ORDER BY L.TARIH, L.BELGE_NO, L.ID"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsInteger(IslemKodu);
    if (f.UyeNo) q.ParamByName(QStringLiteral("NO"))->SetAsString(QString::number(f.UyeNo));
    // These tests must mirror the ones that built the SQL, since a parameter exists only where its
    // condition was added.
    if (!makbuz) {
        if (!f.Baslangic.isEmpty()) q.ParamByName(QStringLiteral("BAS"))->SetAsDate(f.Baslangic);
        if (!f.Bitis.isEmpty()) q.ParamByName(QStringLiteral("BIT"))->SetAsDate(f.Bitis);
    }
    q.ExecQuery();
    while (!q.Eof()) {
        TListeSatiri s;
        s.IslemID = q.Fields(0)->AsInteger();
        s.IslemKodu = q.Fields(1)->AsInteger();
        s.UyeNo = Donusumler::MetniTamsayiyaCevir(AlanOkuma::KirpikMetin(q.Fields(2)));
        s.Tarih = AlanOkuma::Gun(q.Fields(3));
        s.BelgeNo = AlanOkuma::KirpikMetin(q.Fields(4));
        s.Aciklama = IslemKodu == 60 ? AlanOkuma::KirpikMetin(q.Fields(5)).left(60)
                                     : AlanOkuma::KirpikMetin(q.Fields(5));
        s.Donem = AlanOkuma::KirpikMetin(q.Fields(6));
        s.Tutar = AlanOkuma::Para(q.Fields(7));
        s.TcKimlik = AlanOkuma::KirpikMetin(q.Fields(8));
        s.Adi = AlanOkuma::KirpikMetin(q.Fields(9));
        s.Soyadi = AlanOkuma::KirpikMetin(q.Fields(10));
        s.TahsilatYeri = AlanOkuma::KirpikMetin(q.Fields(11));
        s.BelgeNoSayi = Sayi(s.BelgeNo);
        s.MakbuzNo = MakbuzDefteri(s.BelgeNoSayi);
        bool al = true;
        if (makbuz) {
            // A document number that is no number compares as 0: a start of 1 drops it, while a
            // range with just an end of 1 or more keeps it.
            if (!f.IlkMakbuzNo.trimmed().isEmpty() && s.BelgeNoSayi < Sayi(f.IlkMakbuzNo)) al = false;
            if (!f.SonMakbuzNo.trimmed().isEmpty() && s.BelgeNoSayi > Sayi(f.SonMakbuzNo)) al = false;
        }
        if (al) r.push_back(s);
        q.Next();
    }
    return r;
}

} // namespace

std::vector<TListeSatiri> TahakkukListesi(fb::Database& Db, const TListeSuzgeci& f) {
    return Liste(Db, 61, f);
}

std::vector<TListeSatiri> TahsilatListesi(fb::Database& Db, const TListeSuzgeci& f) {
    return Liste(Db, 60, f);
}

} // namespace AidatListeleri
