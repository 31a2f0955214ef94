/*
 * Fills gaps in an account chart data set and holds small helpers for document screens.
 * HesapKontrolCalistir opens the data set, lets TanimsizHesaplariListele add the code and climb
 * through UstKod to its missing parents, then commits and closes. TanimsizHesaplariListele itself
 * neither opens nor commits, so its caller must do both.
 */
#include "modules/documents/HesapPlaniEkleri.h"

#include "core/db/KitaplikCari.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/DovizKurlari.h"
#include "platform/data/DataSet.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"

namespace OrtakIslemler {

namespace {

// The code without its last level, the levels joined by single blanks; empty for one level.
QString UstKod(const QString& Kod) {
    // Doubled blanks yield no empty levels. The code "120 01 005" gives "120 01", then "120", then
    // an empty string, which ends the climb in TanimsizHesaplariListele.
    QStringList parcalar = Kod.split(u' ', Qt::SkipEmptyParts);
    if (parcalar.size() <= 1) return QString();
    parcalar.removeLast();
    return parcalar.join(u' ');
}

void Ekle(TDataSet& Ds, const QString& Kod, const QString& Adi) {
    Ds.Append();
    Ds.FieldByName(QStringLiteral("KOD"))->SetAsString(Kod);
    Ds.FieldByName(QStringLiteral("ADI"))->SetAsString(Adi);
    Ds.Post();
}

} // namespace

QString TanimsizHesapMetni() {
    return QStringLiteral("TANIMSIZ HESAP !");
}

void TanimsizHesaplariListele(TDataSet& HesapKontrol, const QString& Kod, const QString& Adi) {
    const QString kod = Kod.trimmed();
    if (kod.isEmpty()) return;
    const QString alan = QStringLiteral("KOD");
    if (HesapKontrol.Locate(alan, kod)) return;
    Ekle(HesapKontrol, kod, Adi);
    for (QString ust = UstKod(kod); !ust.isEmpty(); ust = UstKod(ust)) {
        // The climb stops at the first parent found and takes the levels above it as present: for
        // "120 01 005" with "120" in the chart, only "120 01" is added as a parent.
        if (HesapKontrol.Locate(alan, ust)) break;
        Ekle(HesapKontrol, ust, TanimsizHesapMetni());
    }
}

void HesapKontrolCalistir(fb::FbDataSet& HesapKontrol, const QString& Kod, const QString& Adi) {
    if (HesapKontrol.Active()) HesapKontrol.Close();
    Kitaplik::Oturum().SonSQLMetni = HesapKontrol.SelectSQL;
    HesapKontrol.Open();
    TanimsizHesaplariListele(HesapKontrol, Kod, Adi);
    fb::Transaction* tr =
        HesapKontrol.UpdateTransaction() ? HesapKontrol.UpdateTransaction() : HesapKontrol.GetTransaction();
    if (tr && tr->InTransaction()) tr->CommitRetaining();
    HesapKontrol.Close();
}

QString OrijinalBelgeMetni(int Deger) {
    return Deger == 1 ? QStringLiteral("DÖVİZ") : QStringLiteral("TL");
}

void VeriKumesiSQLAyarla(fb::FbDataSet& VeriKumesi, const QString& Sql) {
    VeriKumesi.AutoUpdateOptions.AutoReWriteSqls = true;
    VeriKumesi.SelectSQL = Sql;
    VeriKumesi.GenerateSQLs();
}

std::optional<double> DovizKuruEditorDegeri(fb::Database& Db, const QString& DovizKodu,
                                            const Kitaplik::TCariKaydi& Cari, bool DegeriKoru,
                                            TDateTime Tarih) {
    // An empty result means there is no new value to put in the editor, and no rate lookup is
    // made.
    if (DegeriKoru || Tarih.isEmpty()) return std::nullopt;
    return CariDovizKuru(Db, DovizKodu, Cari, Tarih.toQDate()).toDouble();
}

} // namespace OrtakIslemler
