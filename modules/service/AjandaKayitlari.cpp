#include "modules/service/AjandaKayitlari.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/documents/Ajanda.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <algorithm>
#include <memory>

namespace AjandaKayitlari {

namespace {

const QString Alanlar = QStringLiteral(
    "ID, START1, FINISH, CAPTION, LOCALTION, MESSAGE1, OPTIONS, REMINDERMINUTES, LABELCOLOR, ISLEM_ID, "
    "ISLEM_KODU, KULLANICI_NO, GIZLI, RECURRENCEINFO, RESOURCEID");
// The entries a user sees: every one but another user's private entries (GIZLI is "T").
const QString GorunurKosulu = QStringLiteral("(GIZLI IS NULL OR GIZLI <> 'T' OR KULLANICI_NO = :KULLANICI)");

struct TIslem {
    explicit TIslem(fb::Database& Db, bool Yazma) : Tr(&Db), fDb(Db) {
        Tr.TRParams = Yazma ? fb::Transaction::WriteParams() : fb::Transaction::ReadParams();
        Tr.StartTransaction();
    }
    ~TIslem() {
        if (Tr.InTransaction()) Tr.Rollback();
    }
    std::unique_ptr<fb::Statement> Komut(const QString& Sql) {
        auto st = std::make_unique<fb::Statement>(&fDb, &Tr);
        st->SetSQL(Sql);
        Kitaplik::Oturum().SonSQLMetni = Sql;
        return st;
    }
    fb::Transaction Tr;

private:
    fb::Database& fDb;
};

TAjandaKaydi Oku(fb::Statement& q) {
    TAjandaKaydi k;
    auto f = [&q](const char* ad) { return q.FieldByName(QString::fromLatin1(ad)); };
    k.ID = f("ID")->AsInteger();
    k.Baslangic = f("START1")->AsDateTime();
    k.Bitis = f("FINISH")->IsNull() ? k.Baslangic : f("FINISH")->AsDateTime();
    k.Baslik = f("CAPTION")->AsString();
    k.Yer = f("LOCALTION")->AsString();
    k.Mesaj = f("MESSAGE1")->AsString();
    k.Secenekler = f("OPTIONS")->IsNull() ? SecenekEtkin : f("OPTIONS")->AsInteger();
    k.HatirlatmaDakikasi = f("REMINDERMINUTES")->AsInteger();
    k.EtiketRengi = f("LABELCOLOR")->AsInteger();
    k.IslemID = f("ISLEM_ID")->AsInteger();
    k.IslemKodu = f("ISLEM_KODU")->AsInteger();
    k.KullaniciNo = f("KULLANICI_NO")->AsString().trimmed();
    k.Gizli = f("GIZLI")->AsString().trimmed() == u"T";
    k.Tekrar = TekrarOku(f("RECURRENCEINFO")->IsNull() ? QString() : f("RECURRENCEINFO")->AsString());
    k.Kaynak = f("RESOURCEID")->IsNull() ? QString() : f("RESOURCEID")->AsString().trimmed();
    return k;
}

} // namespace

QString TekrarMetni(const TTekrar& Tekrar) {
    if (Tekrar.Tur == ttYok) return {};
    QString r = QStringLiteral("TUR=%1;ARALIK=%2;SAYI=%3")
                    .arg(int(Tekrar.Tur))
                    .arg(std::max(1, Tekrar.Aralik))
                    .arg(std::max(0, Tekrar.Sayi));
    if (Tekrar.Son.isValid()) r += QStringLiteral(";SON=") + Tekrar.Son.toString(Qt::ISODate);
    return r;
}

TTekrar TekrarOku(const QString& Metin) {
    TTekrar t;
    for (const QString& parca : Metin.split(u';', Qt::SkipEmptyParts)) {
        const QString ad = parca.section(u'=', 0, 0).trimmed();
        const QString deger = parca.section(u'=', 1).trimmed();
        bool ok = false;
        const int n = deger.toInt(&ok);
        if (ad == u"TUR" && ok && n >= ttYok && n <= ttYillik)
            t.Tur = TTekrarTuru(n);
        else if (ad == u"ARALIK" && ok && n > 0)
            t.Aralik = n;
        else if (ad == u"SAYI" && ok && n >= 0)
            t.Sayi = n;
        else if (ad == u"SON")
            t.Son = QDate::fromString(deger, Qt::ISODate);
    }
    return t;
}

QStringList TekrarSecenekleri() {
    return {QStringLiteral("Yok"), QStringLiteral("Her Gün"), QStringLiteral("Her Hafta"),
            QStringLiteral("Her Ay"), QStringLiteral("Her Yıl")};
}

std::vector<TAjandaKaydi> Tekrarlar(const TAjandaKaydi& Kayit, TDateTime Ilk, TDateTime Son) {
    constexpr int EnFazla = 5000;
    std::vector<TAjandaKaydi> r;
    const auto icinde = [&](const TAjandaKaydi& k) {
        return k.Baslangic.value >= Ilk.value && k.Baslangic.value <= Son.value;
    };
    if (Kayit.Tekrar.Tur == ttYok) {
        if (icinde(Kayit)) r.push_back(Kayit);
        return r;
    }
    const QDateTime bas = Kayit.Baslangic.toQDateTime();
    const double sure = Kayit.Bitis.value - Kayit.Baslangic.value;
    const int aralik = std::max(1, Kayit.Tekrar.Aralik);
    // Each occurrence counted from the first, so that a month's short end does not shift the rest.
    for (qint64 n = 0; n < 1000000; ++n) {
        if (Kayit.Tekrar.Sayi > 0 && n >= Kayit.Tekrar.Sayi) break;
        const qint64 adim = n * aralik;
        QDateTime t;
        switch (Kayit.Tekrar.Tur) {
        case ttGunluk:
            t = bas.addDays(adim);
            break;
        case ttHaftalik:
            t = bas.addDays(adim * 7);
            break;
        case ttAylik:
            t = bas.addMonths(int(adim));
            break;
        case ttYillik:
            t = bas.addYears(int(adim));
            break;
        case ttYok:
            break;
        }
        if (Kayit.Tekrar.Son.isValid() && t.date() > Kayit.Tekrar.Son) break;
        TAjandaKaydi k = Kayit;
        k.Baslangic = TDateTime::fromQDateTime(t);
        if (k.Baslangic.value > Son.value) break;
        k.Bitis = TDateTime(k.Baslangic.value + sure);
        if (icinde(k)) {
            r.push_back(k);
            if (int(r.size()) >= EnFazla) break;
        }
    }
    return r;
}

TDateTime TAjandaKaydi::HatirlatmaZamani() const {
    return TDateTime(Baslangic.value - HatirlatmaDakikasi / 1440.0);
}

QStringList HatirlatmaSecenekleri() {
    return {QStringLiteral("Kapalı"),         QStringLiteral("Zamanında"),   QStringLiteral("15 Dakika Önce"),
            QStringLiteral("30 Dakika Önce"), QStringLiteral("1 Saat Önce"), QStringLiteral("2 Saat Önce"),
            QStringLiteral("3 Saat Önce"),    QStringLiteral("1 Gün Önce"),  QStringLiteral("2 Gün Önce"),
            QStringLiteral("3 Gün Önce"),     QStringLiteral("1 Hafta Önce")};
}

int HatirlatmaDakikasi(const QString& Metin) {
    return OrtakIslemler::HatirlatmaSuresiMetni(Metin);
}

QString HatirlatmaMetni(int Dakika) {
    const QStringList s = HatirlatmaSecenekleri();
    if (Dakika == 0) return s[1];
    for (int i = 2; i < s.size(); ++i)
        if (HatirlatmaDakikasi(s[i]) == Dakika) return s[i];
    return {};
}

std::vector<TAjandaKaydi> Kayitlar(fb::Database& Db, const QString& KullaniciKodu) {
    TIslem is(Db, false);
    auto q = is.Komut(
        QStringLiteral("SELECT %1 FROM AJANDA WHERE %2 ORDER BY START1, ID").arg(Alanlar, GorunurKosulu));
    q->ParamByName(QStringLiteral("KULLANICI"))->SetAsString(KullaniciKodu.left(20));
    q->ExecQuery();
    std::vector<TAjandaKaydi> r;
    while (!q->Eof()) {
        r.push_back(Oku(*q));
        q->Next();
    }
    q->Close();
    is.Tr.Commit();
    return r;
}

TAjandaKaydi KayitOku(fb::Database& Db, int ID) {
    TIslem is(Db, false);
    auto q = is.Komut(QStringLiteral("SELECT %1 FROM AJANDA WHERE ID = :ID").arg(Alanlar));
    q->ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q->ExecQuery();
    TAjandaKaydi k;
    if (!q->Eof()) k = Oku(*q);
    q->Close();
    is.Tr.Commit();
    return k;
}

void KayitYaz(fb::Database& Db, TAjandaKaydi& Kayit, const QString& KullaniciKodu) {
    if (Kayit.Bitis.value < Kayit.Baslangic.value) Kayit.Bitis = Kayit.Baslangic;
    if (Kayit.ID == 0) Kayit.KullaniciNo = KullaniciKodu.left(20);
    TIslem is(Db, true);
    auto w = is.Komut(
        Kayit.ID
            ? QStringLiteral(
                  "UPDATE AJANDA SET TYPE1 = :TYPE1, START1 = :START1, FINISH = :FINISH, CAPTION = "
                  ":CAPTION, LOCALTION = :LOCALTION, MESSAGE1 = :MESSAGE1, OPTIONS = :OPTIONS, "
                  "REMINDERDATA = :START1, REMINDERMINUTES = :REMINDERMINUTES, GIZLI = :GIZLI, "
                  "RECURRENCEINFO = :RECURRENCEINFO, RESOURCEID = :RESOURCEID WHERE ID = :ID")
            : QStringLiteral("INSERT INTO AJANDA (TYPE1, START1, FINISH, CAPTION, LOCALTION, MESSAGE1, "
                             "OPTIONS, RECURRENCEINDEX, REMINDERDATA, REMINDERMINUTES, STATE, LABELCOLOR, "
                             "KULLANICI_NO, GIZLI, RECURRENCEINFO, RESOURCEID) VALUES (:TYPE1, :START1, "
                             ":FINISH, :CAPTION, :LOCALTION, :MESSAGE1, :OPTIONS, -1, :START1, "
                             ":REMINDERMINUTES, :STATE, :LABELCOLOR, :KULLANICI_NO, :GIZLI, :RECURRENCEINFO, "
                             ":RESOURCEID) RETURNING ID"));
    auto p = [&w](const char* ad) { return w->ParamByName(QString::fromLatin1(ad)); };
    p("START1")->SetAsDateTime(Kayit.Baslangic);
    p("FINISH")->SetAsDateTime(Kayit.Bitis);
    p("CAPTION")->SetAsString(Kayit.Baslik.left(200));
    p("LOCALTION")->SetAsString(Kayit.Yer.left(200));
    p("MESSAGE1")->SetAsString(Kayit.Mesaj);
    p("OPTIONS")->SetAsInteger(Kayit.Secenekler);
    p("REMINDERMINUTES")->SetAsInteger(Kayit.HatirlatmaDakikasi);
    p("GIZLI")->SetAsString(Kayit.Gizli ? QStringLiteral("T") : QStringLiteral("F"));
    // A pattern row is of type 1, a single entry of type 0.
    p("TYPE1")->SetAsInteger(Kayit.Tekrar.Tur == ttYok ? 0 : 1);
    const QString tekrar = TekrarMetni(Kayit.Tekrar);
    if (tekrar.isEmpty())
        p("RECURRENCEINFO")->Clear();
    else
        p("RECURRENCEINFO")->SetAsString(tekrar);
    if (Kayit.Kaynak.trimmed().isEmpty())
        p("RESOURCEID")->Clear();
    else
        p("RESOURCEID")->SetAsString(Kayit.Kaynak.trimmed());
    if (Kayit.ID) {
        p("ID")->SetAsInteger(Kayit.ID);
    } else {
        p("STATE")->SetAsInteger(OrtakIslemler::AjandaDurumu);
        p("LABELCOLOR")->SetAsInteger(Kayit.EtiketRengi);
        p("KULLANICI_NO")->SetAsString(Kayit.KullaniciNo);
    }
    w->ExecQuery();
    if (!Kayit.ID) Kayit.ID = w->Fields(0)->AsInteger();
    w->Close();
    is.Tr.Commit();
}

int KayitlariSil(fb::Database& Db, const QList<int>& IDler, const QString& KullaniciKodu) {
    if (IDler.isEmpty()) return 0;
    TIslem is(Db, true);
    auto q = is.Komut(QStringLiteral("DELETE FROM AJANDA WHERE ID = :ID AND %1").arg(GorunurKosulu));
    int n = 0;
    for (int id : IDler) {
        q->ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        q->ParamByName(QStringLiteral("KULLANICI"))->SetAsString(KullaniciKodu.left(20));
        q->ExecQuery();
        n += q->RowsAffected();
        q->Close();
    }
    is.Tr.Commit();
    return n;
}

QString HatirlatmaAnahtari(const TAjandaKaydi& Kayit) {
    return QStringLiteral("%1@%2").arg(Kayit.ID).arg(Kayit.HatirlatmaZamani().value, 0, 'f', 6);
}

std::vector<TAjandaKaydi> ZamaniGelenler(const std::vector<TAjandaKaydi>& Kayitlar, TDateTime Simdi,
                                         const QSet<QString>& Gosterilenler) {
    std::vector<TAjandaKaydi> adaylar;
    // A reminder is raised at most a week before its start and up to a day after it.
    for (const auto& k : Kayitlar) {
        if (k.Tekrar.Tur == ttYok) {
            adaylar.push_back(k);
            continue;
        }
        for (TAjandaKaydi& t : Tekrarlar(k, TDateTime(Simdi.value - 1.0), TDateTime(Simdi.value + 8.0)))
            adaylar.push_back(std::move(t));
    }
    std::vector<TAjandaKaydi> r;
    for (const auto& k : adaylar) {
        if (!k.Hatirlatir() || (k.Secenekler & SecenekEtkin) == 0) continue;
        if (k.HatirlatmaZamani().value > Simdi.value) continue;
        if (k.Baslangic.value < Simdi.value - 1.0) continue;
        if (Gosterilenler.contains(HatirlatmaAnahtari(k))) continue;
        r.push_back(k);
    }
    return r;
}

} // namespace AjandaKayitlari
