/*
 * Supplies what a view of one document's movements needs: the row code of its kind, the query for
 * its rows, and its header as data and as label texts. The code from SatirKodu goes with the
 * document's id into both HareketSorgusu and BaslikOku, which select by the same two values, and
 * BaslikMetinleri formats what BaslikOku found.
 */
#include "modules/cheques/KambiyoHareketleri.h"

#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/types/FormatFloat.h"
#include "platform/types/FormatSettings.h"

namespace KambiyoHareketleri {

int SatirKodu(int KambiyoTuru) {
    switch (KambiyoTuru) {
    case 0:
        return tkAlinanCek;
    case 1:
        return tkVerilenCek;
    case 2:
        return tkAlinanSenet;
    case 3:
        return tkVerilenSenet;
    }
    return 0;
}

QString HareketSorgusu() {
    return QStringLiteral(
        "SELECT * FROM ISLEMLER WHERE KAMBIYO_ID = :KAMBIYO_ID AND TABLO_KODU = :TABLO_KODU "
        "ORDER BY TARIH DESC, ISLEM_ID DESC");
}

// The query needs no ordering: every matching row carries the same KAMBIYO_ID and so joins the
// same document.
TKambiyoBasligi BaslikOku(fb::Database& Db, int KambiyoID, int TabloKodu) {
    TKambiyoBasligi b;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    // The document of the first movement row: none without rows.
    q.SetSQL(QStringLiteral(
        "SELECT FIRST 1 K.VADESI, K.BELGE_NO, K.TUTAR FROM ISLEMLER I JOIN KAMBIYO K ON "
        "K.ID = I.KAMBIYO_ID WHERE I.KAMBIYO_ID = :KAMBIYO_ID AND I.TABLO_KODU = :TABLO_KODU"));
    q.ParamByName(QStringLiteral("KAMBIYO_ID"))->SetAsInteger(KambiyoID);
    q.ParamByName(QStringLiteral("TABLO_KODU"))->SetAsInteger(TabloKodu);
    q.ExecQuery();
    if (!q.Eof()) {
        b.Bulundu = true;
        b.Vadesi = q.FieldByName(QStringLiteral("VADESI"))->AsDate();
        b.BelgeNo = q.FieldByName(QStringLiteral("BELGE_NO"))->AsString();
        b.Tutar = q.FieldByName(QStringLiteral("TUTAR"))->AsCurrency();
    }
    return b;
}

TBaslikMetinleri BaslikMetinleri(const TKambiyoBasligi& Baslik) {
    // The not-found text takes the place of the due-date label, so a caller can set all three
    // labels without testing Bulundu.
    if (!Baslik.Bulundu) return {KayitBulunamadi, {}, {}};
    // An empty due date leaves the caption alone, without a date after it.
    return {QStringLiteral("VADE : ") +
                (Baslik.Vadesi.isEmpty() ? QString() : SysUtils::DateToStr(Baslik.Vadesi)),
            QStringLiteral("BELGE NO. : ") + Baslik.BelgeNo,
            QStringLiteral("TUTAR : ") +
                SysUtils::FormatCurr(QStringLiteral("###,###,###.00"), Baslik.Tutar)};
}

} // namespace KambiyoHareketleri
