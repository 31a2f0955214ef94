#include "modules/accounts/DosyaYonetimiListesi.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace DosyaYonetimiListesi {

QList<DosyaYonetimi::TDosyaKaydi> DosyaListesi(fb::Database& Db, const TDosyaListeFiltresi& Filtre) {
    QStringList kosul;
    QList<QPair<QString, TDateTime>> degerler;
    auto ekle = [&](const char* Kosul, const char* Ad, TDateTime t) {
        if (t.isEmpty()) return;
        kosul << QString::fromLatin1(Kosul);
        degerler << qMakePair(QString::fromLatin1(Ad), t);
    };
    ekle("EKLEME_TARIHI >= :EKLEME1", "EKLEME1", Filtre.Ekleme1);
    ekle("EKLEME_TARIHI <= :EKLEME2", "EKLEME2", Filtre.Ekleme2);
    ekle("BELGE_TARIHI >= :BELGE1", "BELGE1", Filtre.Belge1);
    ekle("BELGE_TARIHI <= :BELGE2", "BELGE2", Filtre.Belge2);
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT ID FROM DOSYALAR") +
             (kosul.isEmpty() ? QString() : QStringLiteral(" WHERE ") + kosul.join(QStringLiteral(" AND "))) +
             QStringLiteral(" ORDER BY ID"));
    for (const auto& [ad, t] : degerler)
        q.ParamByName(ad)->SetAsDate(t);
    q.ExecQuery();
    QList<int> idler;
    for (; !q.Eof(); q.Next())
        idler << q.Fields(0)->AsInteger();
    q.Close();
    tr.Commit();
    QList<DosyaYonetimi::TDosyaKaydi> l;
    for (int id : idler) {
        DosyaYonetimi::TDosyaKaydi k;
        if (DosyaYonetimi::DosyaOku(Db, id, k)) l << k;
    }
    return l;
}

DosyaYonetimi::TDosyaKaydi YeniGenelDosya(TDateTime Bugun) {
    DosyaYonetimi::TDosyaKaydi k;
    k.BelgeTarihi = Bugun;
    k.BelgeNo = QStringLiteral("DOSYA");
    k.IslemTuru = ikDosyalar;
    k.IslemID = -1;
    return k;
}

} // namespace DosyaYonetimiListesi
