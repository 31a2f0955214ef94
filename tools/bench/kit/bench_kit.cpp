// The screen kit's cost over the work it replaces, on an embedded database made from the firm-year
// design with 100 000 sales representatives:
//  - list: the representatives' list (TPlasiyer_Listesi_Sanal) filled through its query link and its
//    first page painted, against the bare select (same columns, same order) fetched to its last row;
//  - card: the representative's card (TPlasiyer_Karti_Sanal) opening one record into its 24 editors,
//    against a hand-written open: the row read by its key and each value put into its editor.
// Every round is printed; the medians of the sides are compared. Targets: list ≤ 1.3, card ≤ 1.5.
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SemaDDL.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/accounts/screens/Form_Plasiyer_Karti.h"
#include "modules/accounts/screens/Form_Plasiyer_Listesi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/GridTableView.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSatir = 100000;
constexpr int kTur = 7;
constexpr int kKartAcilisi = 200; // opens per round

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

using bench::Calistir;

// The bare select of the list's columns in the list's order, every row fetched and read.
double CiplakListe(fb::Database& Db, int& Satir) {
    QElapsedTimer t;
    t.start();
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT ID, KODU, ADI_SOYADI, TC_KIMLIK_NO FROM PLASIYER ORDER BY KODU"));
    q.ExecQuery();
    std::vector<Variant> degerler;
    degerler.reserve(size_t(kSatir) * 4);
    Satir = 0;
    for (; !q.Eof(); q.Next(), ++Satir)
        for (int i = 0; i < 4; ++i)
            degerler.push_back(q.Fields(i)->AsVariant());
    q.Close();
    tr.Commit();
    return Ms(t);
}

double KitListesi(TPlasiyer_Listesi_Sanal& l, int& Satir) {
    QElapsedTimer t;
    t.start();
    l.Ara(QString());
    l.Grid()->Site()->viewport()->repaint(); // the first page on the screen
    const double ms = Ms(t);
    Satir = l.Grid()->RecordCount();
    return ms;
}

// A hand-written open: the row by its key, each value into its editor by name; the statement is
// prepared once for all the opens, as the kit keeps its own.
double ElleKart(fb::Database& Db, TPlasiyer_Karti_Sanal& k, const std::vector<int>& IDler) {
    QStringList alanlar;
    std::vector<TcxCustomEdit*> editorler;
    for (const auto& a : k.Alanlar().Liste()) {
        alanlar << QString::fromLatin1(a.Tanim->Alan);
        editorler.push_back(a.Editor);
    }
    const QString sql = QStringLiteral("SELECT %1 FROM PLASIYER WHERE ID = :ID").arg(alanlar.join(u','));
    QElapsedTimer t;
    t.start();
    fb::Statement q(&Db);
    q.SetSQL(sql);
    for (int id : IDler) {
        fb::Transaction tr(&Db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        q.SetTransaction(&tr);
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        q.ExecQuery();
        for (size_t i = 0; i < editorler.size(); ++i)
            editorler[i]->SetEditValue(q.Fields(int(i))->IsNull() ? Variant::null()
                                                                  : q.Fields(int(i))->AsVariant());
        q.Close();
        tr.Commit();
        q.SetTransaction(nullptr);
    }
    return Ms(t);
}

double KitKart(TPlasiyer_Karti_Sanal& k, const std::vector<int>& IDler) {
    QElapsedTimer t;
    t.start();
    for (int id : IDler)
        k.KaydiYukle(id);
    return Ms(t);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir klasor;
    fb::Database db;
    db.DBName = klasor.path() + QStringLiteral("/bench_kit.fdb");
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.CreateDatabase();

    MurvaDB::VeriKatmaniniBaslat();
    VeriTasarimi::TFirebirdDatabaseDesigner tablolar;
    tablolar.LoadFromFile(QStringLiteral(KAVLOR_KAYNAK_KLASORU "/data/tasarim/FirmaYili.xml"));
    const VeriTasarimi::TFirebirdTableCreator& plasiyer =
        *tablolar.Items(tablolar.IndexOf(QStringLiteral("PLASIYER")));
    VeriTasarimi::TDDLAyarlari ayar;
    ayar.CharBooleanTipi = true;
    Calistir(db, VeriTasarimi::TabloOlusturSQL(plasiyer, ayar).join(u'\n'));
    for (const QStringList& s :
         VeriTasarimi::OtomatikArtanSQL(QStringLiteral("PLASIYER"), QStringLiteral("ID")))
        Calistir(db, s.join(u'\n'));
    Calistir(db,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                            "INSERT INTO PLASIYER (KODU, ADI_SOYADI, TC_KIMLIK_NO, CINSIYETI, TELEFON_CEP, "
                            "EPOSTA, SABIT_MAASI, PRIM_HESAP_YONTEMI, SATIS_TUTARI_1, SATIS_TUTARI_1_YUZDE, "
                            "IS_BASI_TARIHI) VALUES ('P' || LPAD(:I, 7, '0'), 'Plasiyer adı soyadı ' || :I, "
                            "LPAD(:I, 11, '1'), 1, '532' || LPAD(:I, 7, '0'), 'p' || :I || '@ornek.com.tr', "
                            ":I * 1.25, 1, 10000, 2.5, '2024-01-02'); I = I + 1; END END")
                 .arg(kSatir));

    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetTablolar(tablolar);
    tasarim.SetDefaultDatabase(&db);
    VeriTasarimi::VarsayilanVeriTasarimi = &tasarim;
    Kitaplik::Oturum().FirmaVeritabani = &db;

    TPlasiyer_Listesi_Sanal liste;
    liste.resize(900, 600);
    liste.show();
    TPlasiyer_Karti_Sanal& kart = *Plasiyer_Karti_SanalOrnegi();
    std::vector<int> idler;
    for (int i = 0; i < kKartAcilisi; ++i)
        idler.push_back(1 + (i * 7919) % kSatir);

    std::vector<double> ciplak, kit, elle, kitKart;
    int satirC = 0, satirK = 0;
    for (int tur = 1; tur <= kTur; ++tur) {
        const double c = CiplakListe(db, satirC);
        const double k = KitListesi(liste, satirK);
        const double e = ElleKart(db, kart, idler);
        const double kk = KitKart(kart, idler);
        std::printf(
            "round %d: bare select and fetch %.0f ms, list on the kit %.0f ms; %d opens by hand %.1f ms, "
            "on the kit %.1f ms\n",
            tur, c, k, kKartAcilisi, e, kk);
        ciplak.push_back(c);
        kit.push_back(k);
        elle.push_back(e);
        kitKart.push_back(kk);
    }
    // The card did read its records: the last one opened is on the screen.
    const bool kartDolu =
        kart.KayitID() == idler.back() &&
        kart.Alanlar().Editor(QStringLiteral("KODU"))->EditValue().toString().startsWith(u'P');
    const double c = bench::median(ciplak), k = bench::median(kit), e = bench::median(elle),
                 kk = bench::median(kitKart);
    std::printf(
        "bench_kit (medians of %d alternating rounds): list of %d rows, first page shown %.0f ms against "
        "the bare select and fetch %.0f ms; card open %.3f ms against by hand %.3f ms\n",
        kTur, kSatir, k, c, kk / kKartAcilisi, e / kKartAcilisi);
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    VeriTasarimi::VarsayilanVeriTasarimi = nullptr;
    bench::Targets targets;
    targets.holds("every row listed and the card filled", satirC == kSatir && satirK == kSatir && kartDolu);
    targets.atMost("list, first page shown / bare select and fetch", k / c, 1.3);
    targets.atMost("card open / by hand with the statement prepared once", kk / e, 1.5);
    return targets.exitCode();
}
