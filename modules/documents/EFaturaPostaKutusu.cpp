/*
 * Keeps the EFATURA table in step with the integrator's outgoing, incoming and e-archive boxes,
 * and moves rows through their stages. FATURA_YAPISI carries the stage: 0 draft, 1 signed, 2
 * outgoing, 3 incoming, with null read as 0; FATURA_TURU 1 marks e-archive. A download asks for a
 * list, drops what is already stored, writes the rest and only then fetches document texts into
 * the committed rows. Requests to the integrator run inside O.Arayuz.Ag, and UUIDs pass through
 * AnahtarUUID before they are compared or stored in the table.
 */
#include "modules/documents/EFaturaPostaKutusu.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "einvoice/integration/EBelgeNumarasi.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QElapsedTimer>
#include <memory>
#include <utility>

namespace OrtakIslemler {

using namespace EFaturaKutusu;

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// One statement in its own transaction, committed when it ends without an error.
class TIslem {
public:
    TIslem(fb::Database& Db, bool Yazma)
        : fDb(&Db), fYazma(Db, Yazma ? fb::Transaction::WriteParams() : fb::Transaction::ReadParams()) {}
    // One prepared statement per text for the transaction's life.
    fb::Statement& Komut(const QString& Sql) {
        // The text is noted as the session's last SQL before the statement is prepared, so it is
        // already in place if preparing fails.
        Kitaplik::Oturum().SonSQLMetni = Sql;
        // A repeated text gets the same statement back with its cursor closed, so a result still
        // being read under that text is lost. The returned reference stays valid when further
        // statements are added, because the vector holds pointers and not the statements
        // themselves.
        if (const qsizetype i = fMetinler.indexOf(Sql); i >= 0) {
            fKomutlar[size_t(i)]->Close();
            return *fKomutlar[size_t(i)];
        }
        fKomutlar.push_back(std::make_unique<fb::Statement>(fDb, &fYazma.Tr));
        fKomutlar.back()->SetSQL(Sql);
        fMetinler.push_back(Sql);
        return *fKomutlar.back();
    }
    void Onayla() {
        // The cursors are closed before the commit, so callers must read every field they need
        // before calling this.
        for (auto& k : fKomutlar)
            k->Close();
        fYazma.Onayla();
    }
    fb::Transaction& Tr() { return fYazma.Tr; }

private:
    fb::Database* fDb;
    // Declared before the statements on purpose of order: members are destroyed in reverse, so the
    // statements go while their transaction still exists.
    OrtakIslemler::TSorguKapsami::TYazma fYazma;
    std::vector<std::unique_ptr<fb::Statement>> fKomutlar;
    QStringList fMetinler;
};

fb::Param* P(fb::Statement& q, const char* Ad) {
    return q.ParamByName(S(Ad));
}

QString Metin(fb::Statement& q, const char* Ad) {
    return q.FieldByName(S(Ad))->AsString().trimmed();
}

// Connects before a run and disconnects after it (a caller's loop connects once).
class TBaglanti {
public:
    // With Baglan false neither end touches the connection, and the caller must have connected
    // already. If connecting throws, the object was never built, so the destructor does not run
    // and nothing is disconnected.
    TBaglanti(TKutuOrtami& O, bool Baglan) : fO(O), fBaglan(Baglan) {
        if (fBaglan) fO.Arayuz.Ag([this] { fO.Entegrasyon.EntegratoreBaglan(); });
    }
    ~TBaglanti() {
        if (fBaglan) fO.Entegrasyon.EntegratorBaglantisiniKes(0);
    }

private:
    TKutuOrtami& fO;
    bool fBaglan;
};

// The progress bar of a run, ended whatever way the run ends.
class TIlerleme {
public:
    explicit TIlerleme(IKutuArayuzu& A) : fA(A) {}
    // May be called on each page of a run; only the first call starts the bar, so its maximum
    // stays that of the first page. A run that fails before this call shows no bar and ends none.
    void Basla(int Azami) {
        if (fBasladi) return;
        fA.IlerlemeBasla(Azami);
        fBasladi = true;
    }
    ~TIlerleme() {
        if (fBasladi) fA.IlerlemeBitir();
    }

private:
    IKutuArayuzu& fA;
    bool fBasladi = false;
};

// Removes the row whatever its structure, so a draft or signed row with this key also gives way to
// the one about to be written. The caller passes the key already in the form of AnahtarUUID.
void SatirSil(TIslem& t, const QString& UUID) {
    fb::Statement& d = t.Komut(S("DELETE FROM EFATURA WHERE UUID = :UUID"));
    P(d, "UUID")->SetAsString(UUID);
    d.ExecQuery();
}

// Inserts one list entry; the caller has deleted any older row of the key in the same transaction.
// The column list depends on the structure, so there are two possible statement texts, and TIslem
// keeps each prepared for the rows that follow.
void SatirEkle(TIslem& t, const TFaturaKaydi& k, const QString& UUID, int Yapi, int Tur) {
    QString paraBirimi = k.ParaBirimi.trimmed();
    if (paraBirimi == u"TRY") paraBirimi = S("TL");
    QString sutunlar = S("FATURA_YAPISI, UUID, DUZENLEME_TARIHI, DUZENLEME_SAATI, FATURA_NO, TC_VERGI_NO, "
                         "UNVAN, FATURA_PROFILI, FATURA_TIPI, PARA_BIRIMI, TOPLAM_TUTAR, GONDERIM_DURUMU");
    QString degerler =
        S(":FATURA_YAPISI, :UUID, :DUZENLEME_TARIHI, :DUZENLEME_SAATI, :FATURA_NO, :TC_VERGI_NO, "
          ":UNVAN, :FATURA_PROFILI, :FATURA_TIPI, :PARA_BIRIMI, :TOPLAM_TUTAR, :GONDERIM_DURUMU");
    // An incoming row starts with FATURA_DURUMU 1, the new mark that viewing the invoice later
    // turns into 0. It gets no FATURA_TURU, which the queries here read as 0 through COALESCE.
    if (Yapi == 3) {
        sutunlar += S(", FATURA_DURUMU");
        degerler += S(", 1");
    } else {
        sutunlar += S(", FATURA_TURU");
        degerler += S(", :FATURA_TURU");
    }
    fb::Statement& q = t.Komut(S("INSERT INTO EFATURA (") + sutunlar + S(") VALUES (") + degerler + S(")"));
    P(q, "FATURA_YAPISI")->SetAsInteger(Yapi);
    P(q, "UUID")->SetAsString(UUID);
    // An empty date is stored as null, not as day zero, so it meets no period condition.
    if (Donusumler::TarihDoluMu(k.Tarih))
        P(q, "DUZENLEME_TARIHI")->SetAsDate(k.Tarih);
    else
        P(q, "DUZENLEME_TARIHI")->Clear();
    // Only the fraction of the day is kept: 45000.75 becomes 0.75, which is 18:00.
    P(q, "DUZENLEME_SAATI")->SetAsTime(TDateTime(k.Saat.value - std::floor(k.Saat.value)));
    // Texts are trimmed before they are cut, so leading blanks do not use up the width. The number
    // keeps at most 16 characters here, and the search by number cuts its argument to the same 16.
    P(q, "FATURA_NO")->SetAsString(k.FaturaNo.trimmed().left(16));
    P(q, "TC_VERGI_NO")->SetAsString(k.KarsiTarafTCVergiNo.trimmed().left(11));
    P(q, "UNVAN")->SetAsString(k.KarsiTarafUnvan.trimmed().left(100));
    P(q, "FATURA_PROFILI")->SetAsString(k.FaturaProfili.trimmed().left(25));
    P(q, "FATURA_TIPI")->SetAsString(k.FaturaTipi.trimmed().left(25));
    P(q, "PARA_BIRIMI")->SetAsString(paraBirimi.left(3));
    P(q, "TOPLAM_TUTAR")->SetAsCurrency(k.Tutar);
    P(q, "GONDERIM_DURUMU")->SetAsString(GonderimDurumuMetni(k.Durum));
    if (Yapi != 3) P(q, "FATURA_TURU")->SetAsInteger(Tur);
    q.ExecQuery();
}

// Replaces the EFATURA row and links the matching document of the books in the same transaction,
// so that one commit covers both. The new row has no XML until FaturaXMLIndir fills it.
void GidenYaz(TIslem& t, const TFaturaKaydi& Kayit, bool EArsiv) {
    const QString uuid = AnahtarUUID(Kayit.UUID);
    SatirSil(t, uuid);
    SatirEkle(t, Kayit, uuid, 2, EArsiv ? 1 : 0);
    // Without a number there is nothing to match a document by: an empty BELGE_NO would mark every
    // listed document that has no number yet.
    if (!Kayit.FaturaNo.trimmed().isEmpty()) {
        fb::Statement& w =
            t.Komut(S("UPDATE ISLEMLISTE SET UUID = :UUID, EFATURADIR = 'T', EFATURATIPI = :TIP "
                      "WHERE BELGE_NO = :NO AND ISLEM_KODU IN (13, 12, 24)"));
        P(w, "UUID")->SetAsString(uuid);
        P(w, "TIP")->SetAsString(Kayit.FaturaTipi.trimmed().left(30));
        P(w, "NO")->SetAsString(Kayit.FaturaNo.trimmed().left(30));
        w.ExecQuery();
    }
}

void GelenYaz(TIslem& t, const TFaturaKaydi& Kayit) {
    const QString uuid = AnahtarUUID(Kayit.UUID);
    SatirSil(t, uuid);
    SatirEkle(t, Kayit, uuid, 3, 0);
}

// Works inside the caller's transaction, so rows written earlier in the run are found even before
// they are committed. The overload taking a database opens a transaction of its own and sees
// committed rows only.
bool FaturaNoIleKayitVarMi(TIslem& t, const QString& FaturaNo, int Yapi) {
    fb::Statement& q = t.Komut(
        S("SELECT FIRST 1 ID FROM EFATURA WHERE FATURA_NO = :NO AND COALESCE(FATURA_YAPISI, 0) = :YAPI"));
    P(q, "NO")->SetAsString(Donusumler::BuyukHarfTR(FaturaNo.trimmed()).left(16));
    P(q, "YAPI")->SetAsInteger(Yapi);
    q.ExecQuery();
    const bool var = !q.Eof();
    q.Close();
    return var;
}

// Which of the page's UUIDs are already rows of the structure (those the run wrote included).
std::vector<bool> VarOlanlar(TIslem& t, const std::vector<TFaturaKaydi>& Kalemler, int Yapi) {
    std::vector<bool> var(Kalemler.size(), false);
    fb::Statement& q = t.Komut(
        S("SELECT FIRST 1 ID FROM EFATURA WHERE UUID = :UUID AND COALESCE(FATURA_YAPISI, 0) = :YAPI"));
    for (size_t i = 0; i < Kalemler.size(); ++i) {
        // An entry without a UUID is reported as present, which makes the caller skip it; it has
        // no key to be stored under.
        if (Kalemler[i].UUID.isEmpty()) {
            var[i] = true;
            continue;
        }
        P(q, "UUID")->SetAsString(AnahtarUUID(Kalemler[i].UUID));
        P(q, "YAPI")->SetAsInteger(Yapi);
        q.ExecQuery();
        var[i] = !q.Eof();
        // The one prepared statement serves the whole page, so its cursor is closed before the
        // next key is bound.
        q.Close();
    }
    return var;
}

// The rows of a download, written in one transaction that is committed at a page boundary once a
// second has passed since it began, and when the run ends in any way (the end, a cancel, an error
// of the integrator): a run stopped anywhere keeps every page it wrote whole, and a thousand
// invoices cost a few commits rather than one per page. A page whose write fails is undone alone.
class TIndirmeYazicisi {
public:
    explicit TIndirmeYazicisi(fb::Database& Db) : fDb(Db) {}
    ~TIndirmeYazicisi() {
        try {
            Onayla();
        } catch (...) {
            // Raised while a run ends: the uncommitted pages are read again by the next download.
        }
    }
    TIndirmeYazicisi(const TIndirmeYazicisi&) = delete;
    TIndirmeYazicisi& operator=(const TIndirmeYazicisi&) = delete;

    // Starts the transaction on first need and the clock with it, so the second is counted from
    // the first read or write and not from the building of the writer. Do not keep the reference
    // over SayfaSinirinda or Onayla: either may end the transaction and destroy the object.
    TIslem& Islem() {
        if (!fIslem) {
            fIslem = std::make_unique<TIslem>(fDb, true);
            fSure.start();
        }
        return *fIslem;
    }
    // Writes one page whole, or nothing of it.
    template <class F> void Sayfa(F Yaz) {
        // The savepoint marks the state before the page. When Yaz throws, the page is rolled back
        // to it, the earlier pages are committed, and the error goes on to the caller. If pages 1
        // and 2 were written and page 3 fails, 1 and 2 are kept.
        TIslem& t = Islem();
        fDb.ExecuteImmediate(S("SAVEPOINT INDIRME_SAYFASI"), &t.Tr());
        try {
            Yaz(t);
        } catch (...) {
            fDb.ExecuteImmediate(S("ROLLBACK TO SAVEPOINT INDIRME_SAYFASI"), &t.Tr());
            Onayla();
            throw;
        }
    }
    // Between pages: committed when it is due.
    void SayfaSinirinda() {
        if (fIslem && fSure.elapsed() >= 1000) Onayla();
    }
    void Onayla() {
        if (!fIslem) return;
        // Taken out of the member before the commit, so a commit that throws leaves no half-ended
        // transaction behind. The destructor then has nothing to commit a second time, and the
        // next Islem call begins a fresh one.
        const std::unique_ptr<TIslem> t = std::move(fIslem);
        t->Onayla();
    }

private:
    fb::Database& fDb;
    std::unique_ptr<TIslem> fIslem;
    QElapsedTimer fSure;
};

// Appends conditions that begin with AND, so Sql must already hold a WHERE. Both ends are
// inclusive and an empty date adds no condition. The same two dates must go to DonemParametreleri,
// which binds exactly the parameters named here.
bool DonemKosulu(QString& Sql, const char* Sutun, TDateTime Baslangic, TDateTime Bitis) {
    const bool bas = Donusumler::TarihDoluMu(Baslangic), bit = Donusumler::TarihDoluMu(Bitis);
    if (bas) Sql += S(" AND %1 >= :TARIH1").arg(S(Sutun));
    if (bit) Sql += S(" AND %1 <= :TARIH2").arg(S(Sutun));
    return bas || bit;
}

void DonemParametreleri(fb::Statement& q, TDateTime Baslangic, TDateTime Bitis) {
    // The time of day is dropped, so a start of 45000.75 is bound as day 45000 and the whole first
    // day counts.
    if (Donusumler::TarihDoluMu(Baslangic)) P(q, "TARIH1")->SetAsDate(TDateTime(std::floor(Baslangic.value)));
    if (Donusumler::TarihDoluMu(Bitis)) P(q, "TARIH2")->SetAsDate(TDateTime(std::floor(Bitis.value)));
}

// One status of an Uyumsoft box, page by page. false: the user cancelled, or the integrator could
// not be reached at all (the other statuses would only wait as long again).
bool UyumsoftDurumuIndir(TKutuOrtami& O, TKutu Kutu, int Durum, bool Belgeler, TDateTime Baslangic,
                         TDateTime Bitis) {
    const int yapi = Kutu == TKutu::Gelen ? 3 : 2;
    const bool eArsiv = Kutu == TKutu::EArsiv;
    TIlerleme ilerleme(O.Arayuz);
    // Declared after the progress bar and therefore destroyed before it: rows still waiting are
    // committed before the bar ends, on the early returns as well.
    TIndirmeYazicisi yazici(O.Db);
    int sayfa = 0, toplam = 0;
    do {
        yazici.SayfaSinirinda();
        TListeSayfasi s;
        O.Arayuz.Ag(
            [&] { s = UyumsoftListeSayfasi(O.Entegrasyon, Kutu, Durum, sayfa, Baslangic, Bitis, false); });
        if (!s.Sonuc.Basarili) {
            // A failed list ends this status only; the chain goes on.
            O.Arayuz.Mesaj(S("ENTEGRATÖR HATA MESAJI"), s.Sonuc.HataMesaji);
            return !s.Ulasilamadi && !O.Arayuz.IptalIstendi();
        }
        ilerleme.Basla(s.ToplamSayfa);
        O.Arayuz.Ilerleme(sayfa, GonderimDurumuMetni(UyumsoftDurumuCevir(Durum)) +
                                     QStringLiteral(" durumundakiler indiriliyor.."));
        if (O.Arayuz.IptalIstendi()) return false;
        // The page count is taken anew from each reply. Pages count from 0: with 3 pages the calls
        // ask for 0, 1 and 2, then sayfa is 3 and the loop ends. With a count of 0 the first
        // request is still made, since the test comes after it.
        toplam = s.ToplamSayfa;
        ++sayfa;
        // The page's new invoices fetched, then written whole: a run stopped between pages leaves
        // every page it read whole.
        const std::vector<bool> var = VarOlanlar(yazici.Islem(), s.Kalemler, yapi);
        std::vector<std::pair<TFaturaKaydi*, bool>> yeniler;
        for (size_t i = 0; i < s.Kalemler.size(); ++i) {
            if (var[i]) continue;
            // A reference into the page, not a copy: the detail call works on this very entry, and
            // the pointer kept in yeniler stays valid because s.Kalemler does not change size
            // before the page is finished.
            TFaturaKaydi& f = s.Kalemler[i];
            TBasitSonuc a;
            // Each detail is a network call, so a due commit is made here too and a transaction is
            // not held over a whole page of them. No row of this page has been written yet, so the
            // commit cannot split it.
            yazici.SayfaSinirinda();
            O.Arayuz.Ag([&] { a = UyumsoftFaturaAyrintisi(O.Entegrasyon, Kutu, f, false); });
            // The entry is kept even when its detail failed. The row is then written from what the
            // list gave, and the flag only stops its document text from being asked for.
            yeniler.push_back({&f, a.Basarili});
        }
        if (!yeniler.empty())
            yazici.Sayfa([&](TIslem& t) {
                for (const auto& [f, alindi] : yeniler) {
                    if (yapi == 3)
                        GelenYaz(t, *f);
                    else
                        GidenYaz(t, *f, eArsiv);
                }
            });
        bool onaylandi = false;
        for (const auto& [f, alindi] : yeniler)
            if (alindi && Belgeler && f->Durum != efgdKuyrukta && f->Durum != efgdIslemde &&
                f->Durum != efgdHata) {
                // The document goes into its row in a transaction of its own: the row is committed first.
                if (!std::exchange(onaylandi, true)) yazici.Onayla();
                FaturaXMLIndir(O, f->UUID, yapi, false, eArsiv);
            }
    } while (sayfa < toplam);
    return true;
}

// A DigitalPlanet box in one call; the rows not yet known by number. -1: the list failed.
int DigitalPlanetKutusuIndir(TKutuOrtami& O, TKutu Kutu, bool Tumu, bool Belgeler, TDateTime Baslangic,
                             TDateTime Bitis) {
    const int yapi = Kutu == TKutu::Gelen ? 3 : 2;
    const bool eArsiv = Kutu == TKutu::EArsiv;
    std::vector<TFaturaKaydi> liste;
    TBasitSonuc s;
    O.Arayuz.Ag([&] { s = DigitalPlanetListesi(O.Entegrasyon, Kutu, Tumu, Baslangic, Bitis, liste, false); });
    if (!s.Basarili) {
        O.Arayuz.Mesaj(S("DİKKAT !"), s.HataMesaji);
        return -1;
    }
    TIlerleme ilerleme(O.Arayuz);
    ilerleme.Basla(int(liste.size()));
    TIndirmeYazicisi yazici(O.Db);
    int yeni = 0, sira = 0;
    for (const TFaturaKaydi& f : liste) {
        yazici.SayfaSinirinda();
        O.Arayuz.Ilerleme(sira++, QStringLiteral("Faturalar indiriliyor.."));
        // A cancel returns the rows written so far, not -1, so callers that test for zero or more
        // take it as success.
        if (O.Arayuz.IptalIstendi()) return yeni;
        // Entries are matched by number here, not by UUID as in the Uyumsoft path. The check runs
        // just before each write and in the same writer, so it also sees rows added earlier in
        // this run.
        if (f.FaturaNo.isEmpty() || FaturaNoIleKayitVarMi(yazici.Islem(), f.FaturaNo, yapi)) continue;
        // Each invoice is its own page here, so a failing one is undone alone and the ones before
        // it stay.
        yazici.Sayfa([&](TIslem& t) {
            if (yapi == 3)
                GelenYaz(t, f);
            else
                GidenYaz(t, f, eArsiv);
        });
        ++yeni;
        if (Belgeler) {
            yazici.Onayla();
            FaturaXMLIndir(O, f.UUID, yapi, yapi == 3, eArsiv);
        }
    }
    return yeni;
}

// Collects the open rows first and ends that read before any network call, so no transaction waits
// on the integrator. Each answer is then saved in a transaction of its own, and a cancelled run
// keeps the statuses it has already written.
void DurumlariGuncelle(TKutuOrtami& O, bool Giden, bool Baglan, TDateTime Baslangic, TDateTime Bitis) {
    TBaglanti baglanti(O, Baglan);
    struct TSatir {
        int ID;
        QString UUID;
    };
    std::vector<TSatir> satirlar;
    {
        // The COALESCE on the status matters: null NOT IN (...) is not true in SQL, so rows that
        // have no status yet would otherwise be left out and stay unqueried.
        QString sql = S("SELECT ID, UUID FROM EFATURA WHERE COALESCE(FATURA_YAPISI, 0) = :YAPI AND "
                        "COALESCE(GONDERIM_DURUMU, '') NOT IN (:D1, :D2, :D3, :D4, :D5)");
        DonemKosulu(sql, "DUZENLEME_TARIHI", Baslangic, Bitis);
        sql += S(" ORDER BY ID");
        TIslem t(O.Db, false);
        fb::Statement& q = t.Komut(sql);
        P(q, "YAPI")->SetAsInteger(Giden ? 2 : 3);
        // The statuses that are no longer asked about. Their number must equal the parameters D1
        // to D5 in the query and the bound of the loop below.
        const int son[] = {efgdIptalEdildi, efgdOnaylandi, efgdEArsivIptal, efgdIadeEdildi, efgdReddedildi};
        for (int i = 0; i < 5; ++i)
            q.ParamByName(S("D%1").arg(i + 1))->SetAsString(GonderimDurumuMetni(son[i]));
        DonemParametreleri(q, Baslangic, Bitis);
        q.ExecQuery();
        while (!q.Eof()) {
            satirlar.push_back({q.FieldByName(S("ID"))->AsInteger(), Metin(q, "UUID")});
            q.Next();
        }
        t.Onayla();
    }
    TIlerleme ilerleme(O.Arayuz);
    ilerleme.Basla(int(satirlar.size()));
    for (size_t i = 0; i < satirlar.size(); ++i) {
        O.Arayuz.Ilerleme(int(i), QStringLiteral("Fatura durumları güncelleniyor.."));
        if (O.Arayuz.IptalIstendi()) return;
        TBasitSonuc s;
        O.Arayuz.Ag([&] { s = FaturaDurumuSorgula(O.Entegrasyon, Giden, satirlar[i].UUID, false); });
        if (s.Basarili) {
            TIslem t(O.Db, true);
            fb::Statement& w = t.Komut(S("UPDATE EFATURA SET GONDERIM_DURUMU = :D WHERE ID = :ID"));
            P(w, "D")->SetAsString(Donusumler::VarMetin(s.Sonuc).left(150));
            P(w, "ID")->SetAsInteger(satirlar[i].ID);
            w.ExecQuery();
            t.Onayla();
            continue;
        }
        // This one answer is passed over without a message, and it is recognised by its exact
        // wording; a changed text would fall through to the question or message below.
        if (s.HataMesaji == u"Fatura okunamadı!") continue;
        // For outgoing invoices the user may stop the run at an error; for incoming ones the
        // message is shown and the run goes on to the next row.
        if (Giden) {
            if (!O.Arayuz.Soru(S("HATA"),
                               s.HataMesaji + QStringLiteral("\rİşleme devam etmek istiyor musunuz ?")))
                return;
        } else {
            O.Arayuz.Mesaj(S("DİKKAT !"), s.HataMesaji);
        }
    }
}

// Only sends the answer and reports an error; the stored row is not changed here. Its
// GONDERIM_DURUMU follows when the statuses are next refreshed.
bool Cevapla(TKutuOrtami& O, const QString& UUID, bool Kabul, const QString& Sebep, bool Baglan) {
    TBasitSonuc s;
    O.Arayuz.Ag([&] { s = EFaturaCevapla(O.Entegrasyon, UUID, Kabul, Sebep, Baglan); });
    if (!s.Basarili) O.Arayuz.Mesaj(S("DİKKAT !"), s.HataMesaji);
    return s.Basarili;
}

} // namespace

// Gives the one spelling under which rows are stored and searched. When UUIDBicimle returns
// nothing, the trimmed text is cut to 36 characters and put in lower case, so " ABC " would become
// "abc". Reads and writes must both use it, or the same invoice would be missed or stored twice.
QString AnahtarUUID(const QString& UUID) {
    const QString b = EBelgeNumarasi::UUIDBicimle(UUID);
    return b.isEmpty() ? UUID.trimmed().left(36).toLower() : b;
}

bool UUIDIleKayitVarMi(fb::Database& Db, const QString& UUID, int Yapi) {
    TIslem t(Db, false);
    fb::Statement& q = t.Komut(
        S("SELECT FIRST 1 ID FROM EFATURA WHERE UUID = :UUID AND COALESCE(FATURA_YAPISI, 0) = :YAPI"));
    P(q, "UUID")->SetAsString(AnahtarUUID(UUID));
    P(q, "YAPI")->SetAsInteger(Yapi);
    q.ExecQuery();
    const bool var = !q.Eof();
    t.Onayla();
    return var;
}

bool FaturaNoIleKayitVarMi(fb::Database& Db, const QString& FaturaNo, int Yapi) {
    TIslem t(Db, false);
    const bool var = FaturaNoIleKayitVarMi(t, FaturaNo, Yapi);
    t.Onayla();
    return var;
}

void GidenFaturaSatiriYaz(fb::Database& Db, const TFaturaKaydi& Kayit, bool EArsiv) {
    TIslem t(Db, true);
    GidenYaz(t, Kayit, EArsiv);
    t.Onayla();
}

void GelenFaturaSatiriYaz(fb::Database& Db, const TFaturaKaydi& Kayit) {
    TIslem t(Db, true);
    GelenYaz(t, Kayit);
    t.Onayla();
}

// One connection serves all the statuses. In the Uyumsoft path each status is a separate list, and
// the first false, from a cancel or an unreachable integrator, ends the chain; a list that merely
// failed has shown its message and does not. Another integrator gives false without any request.
bool GidenKutusuIndir(TKutuOrtami& O, bool Belgeler, bool Baglan, TDateTime Baslangic, TDateTime Bitis) {
    TBaglanti baglanti(O, Baglan);
    if (O.Entegrasyon.Ayarlar().ENTEGRATOR == EntegratorBaglantisi::EntegratorDigitalPlanet)
        return DigitalPlanetKutusuIndir(O, TKutu::Giden, false, Belgeler, Baslangic, Bitis) >= 0;
    if (O.Entegrasyon.Ayarlar().ENTEGRATOR != EntegratorBaglantisi::EntegratorUyumsoft) return false;
    for (int d : {usQueued, usProcessing, usApproved, usWaitingForAprovement, usDeclined, usReturn,
                  usCanceled, usEArchivedCanceled, usError})
        if (!UyumsoftDurumuIndir(O, TKutu::Giden, d, Belgeler, Baslangic, Bitis)) return false;
    return true;
}

// The result depends on the integrator: DigitalPlanet gives the number of new rows, or -1 when the
// list failed. Uyumsoft gives 0 once its chain has run or been stopped, so 0 does not mean that
// nothing came. Tumu has an effect only for DigitalPlanet.
int GelenKutusuIndir(TKutuOrtami& O, bool Tumu, bool Belgeler, bool Baglan, TDateTime Baslangic,
                     TDateTime Bitis) {
    TBaglanti baglanti(O, Baglan);
    if (O.Entegrasyon.Ayarlar().ENTEGRATOR == EntegratorBaglantisi::EntegratorDigitalPlanet)
        return DigitalPlanetKutusuIndir(O, TKutu::Gelen, Tumu, Belgeler, Baslangic, Bitis);
    if (O.Entegrasyon.Ayarlar().ENTEGRATOR != EntegratorBaglantisi::EntegratorUyumsoft) return -1;
    for (int d : {usApproved, usWaitingForAprovement, usDeclined, usReturn, usCanceled, usError})
        if (!UyumsoftDurumuIndir(O, TKutu::Gelen, d, Belgeler, Baslangic, Bitis)) break;
    return 0;
}

bool EArsivGidenKutusuIndir(TKutuOrtami& O, bool Belgeler, bool Baglan, TDateTime Baslangic,
                            TDateTime Bitis) {
    TBaglanti baglanti(O, Baglan);
    if (O.Entegrasyon.Ayarlar().ENTEGRATOR == EntegratorBaglantisi::EntegratorDigitalPlanet)
        return DigitalPlanetKutusuIndir(O, TKutu::EArsiv, false, Belgeler, Baslangic, Bitis) >= 0;
    if (O.Entegrasyon.Ayarlar().ENTEGRATOR != EntegratorBaglantisi::EntegratorUyumsoft) return false;
    for (int d : {usQueued, usProcessing, usApproved, usEArchivedCanceled, usError})
        if (!UyumsoftDurumuIndir(O, TKutu::EArsiv, d, Belgeler, Baslangic, Bitis)) return false;
    return true;
}

// Fills the XML of a row that is already stored; without such a row it returns false before any
// network call. The look-up and the update are separate transactions with the download between
// them, joined by the row's ID.
bool FaturaXMLIndir(TKutuOrtami& O, const QString& UUID, int Yapi, bool Baglan, bool EArsiv) {
    int id = 0;
    {
        TIslem t(O.Db, false);
        fb::Statement& q =
            t.Komut(S("SELECT FIRST 1 ID, XML FROM EFATURA WHERE UUID = :UUID AND "
                      "COALESCE(FATURA_YAPISI, 0) = :YAPI") +
                    (EArsiv ? S(" AND COALESCE(FATURA_TURU, 0) = 1") : QString()) + S(" ORDER BY ID"));
        P(q, "UUID")->SetAsString(AnahtarUUID(UUID));
        P(q, "YAPI")->SetAsInteger(Yapi);
        q.ExecQuery();
        if (q.Eof()) return false;
        id = q.FieldByName(S("ID"))->AsInteger();
        const bool dolu = !q.FieldByName(S("XML"))->AsString().trimmed().isEmpty();
        t.Onayla();
        // A text already stored is kept and counts as success, so repeated calls do not download
        // it again.
        if (dolu) return true;
    }
    QString metin;
    TBasitSonuc s;
    O.Arayuz.Ag([&] { s = FaturaXMLVerisiIndir(O.Entegrasyon, UUID, Yapi, metin, EArsiv, Baglan); });
    // A successful answer with a blank text is a failure too. It brings no error text of its own,
    // so the message is built from the UUID.
    if (!s.Basarili || metin.trimmed().isEmpty()) {
        O.Arayuz.Mesaj(S("DİKKAT !"), s.Basarili
                                          ? QStringLiteral("%1 numaralı Fatura xml dosyası entegratörden "
                                                           "indirilemedi.")
                                                .arg(UUID)
                                          : s.HataMesaji);
        return false;
    }
    TIslem t(O.Db, true);
    fb::Statement& w = t.Komut(S("UPDATE EFATURA SET XML = :XML WHERE ID = :ID"));
    P(w, "XML")->SetAsString(metin);
    P(w, "ID")->SetAsInteger(id);
    w.ExecQuery();
    t.Onayla();
    return true;
}

void GonderilenFaturaDurumlariniGuncelle(TKutuOrtami& O, bool Baglan, TDateTime Baslangic, TDateTime Bitis) {
    DurumlariGuncelle(O, true, Baglan, Baslangic, Bitis);
}

void GelenFaturaDurumlariniGuncelle(TKutuOrtami& O, bool Baglan, TDateTime Baslangic, TDateTime Bitis) {
    DurumlariGuncelle(O, false, Baglan, Baslangic, Bitis);
}

bool EFaturaKabulEt(TKutuOrtami& O, const QString& UUID, bool Baglan) {
    return Cevapla(O, UUID, true, QString(), Baglan);
}

bool EFaturaReddet(TKutuOrtami& O, const QString& UUID, const QString& Sebep, bool Baglan) {
    return Cevapla(O, UUID, false, Sebep, Baglan);
}

// Turns outgoing rows back into drafts, each UUID in its own transaction, so earlier ones stay
// changed if a later one raises. The result counts rows, not UUIDs. A UUID with no matching
// outgoing row is neither counted nor put among the refused.
int TaslagaCevir(fb::Database& Db, const QStringList& UUIDler, int Tur, QStringList* Reddedilenler) {
    int degisen = 0;
    for (const QString& u : UUIDler) {
        TIslem t(Db, true);
        fb::Statement& q = t.Komut(S("SELECT COUNT(*) FROM EFATURA WHERE UUID = :UUID AND "
                                     "COALESCE(FATURA_TURU, 0) = :TUR AND COALESCE(FATURA_YAPISI, 0) = 2 AND "
                                     "(XML IS NULL OR CHAR_LENGTH(XML) = 0)"));
        P(q, "UUID")->SetAsString(AnahtarUUID(u));
        P(q, "TUR")->SetAsInteger(Tur);
        q.ExecQuery();
        const bool metinsiz = q.Fields(0)->AsInteger() > 0;
        q.Close();
        // An outgoing row whose text was not downloaded is refused, since the draft would have no
        // content. The caller gets the UUID back as it was passed in, not in its key form.
        if (metinsiz) {
            if (Reddedilenler) *Reddedilenler << u;
            continue;
        }
        fb::Statement& w = t.Komut(S("UPDATE EFATURA SET FATURA_YAPISI = 0 WHERE UUID = :UUID AND "
                                     "COALESCE(FATURA_TURU, 0) = :TUR AND COALESCE(FATURA_YAPISI, 0) = 2"));
        P(w, "UUID")->SetAsString(AnahtarUUID(u));
        P(w, "TUR")->SetAsInteger(Tur);
        w.ExecQuery();
        degisen += int(w.RowsAffected());
        t.Onayla();
    }
    return degisen;
}

// The structure condition limits the deletion to drafts: a UUID that is signed, sent or incoming
// matches nothing and adds 0 to the count.
int TaslaklardanSil(fb::Database& Db, const QStringList& UUIDler, int Tur) {
    int silinen = 0;
    for (const QString& u : UUIDler) {
        TIslem t(Db, true);
        fb::Statement& w =
            t.Komut(S("DELETE FROM EFATURA WHERE UUID = :UUID AND COALESCE(FATURA_YAPISI, 0) = 0 "
                      "AND COALESCE(FATURA_TURU, 0) = :TUR"));
        P(w, "UUID")->SetAsString(AnahtarUUID(u));
        P(w, "TUR")->SetAsInteger(Tur);
        w.ExecQuery();
        silinen += int(w.RowsAffected());
        t.Onayla();
    }
    return silinen;
}

// Stores the signed text and moves the row from 0 to 1 in one update, so the stage and the text
// cannot disagree. False means no draft had this UUID; a second call for the same invoice
// therefore gives false and leaves the first signed text in place.
bool ImzaliMetniYaz(fb::Database& Db, const QString& UUID, const QString& ImzaliMetin) {
    TIslem t(Db, true);
    fb::Statement& w = t.Komut(S("UPDATE EFATURA SET FATURA_YAPISI = 1, XML = :XML WHERE UUID = :UUID AND "
                                 "COALESCE(FATURA_YAPISI, 0) = 0"));
    P(w, "XML")->SetAsString(ImzaliMetin);
    P(w, "UUID")->SetAsString(AnahtarUUID(UUID));
    w.ExecQuery();
    const bool var = w.RowsAffected() > 0;
    t.Onayla();
    return var;
}

// An empty result can mean either that there is no signed row or that its text is empty. Once
// ImzaliGonderildi has moved the row to 2, it is no longer found here.
QString ImzaliMetinOku(fb::Database& Db, const QString& UUID) {
    TIslem t(Db, false);
    fb::Statement& q = t.Komut(S("SELECT FIRST 1 XML FROM EFATURA WHERE UUID = :UUID AND "
                                 "COALESCE(FATURA_YAPISI, 0) = 1 ORDER BY ID"));
    P(q, "UUID")->SetAsString(AnahtarUUID(UUID));
    q.ExecQuery();
    const QString metin = q.Eof() ? QString() : q.FieldByName(S("XML"))->AsString();
    t.Onayla();
    return metin;
}

// Only a signed row moves on to 2; for a draft or an unknown UUID nothing changes and nothing is
// reported.
void ImzaliGonderildi(fb::Database& Db, const QString& UUID) {
    TIslem t(Db, true);
    fb::Statement& w = t.Komut(S("UPDATE EFATURA SET FATURA_YAPISI = 2 WHERE UUID = :UUID AND "
                                 "COALESCE(FATURA_YAPISI, 0) = 1"));
    P(w, "UUID")->SetAsString(AnahtarUUID(UUID));
    w.ExecQuery();
    t.Onayla();
}

// Only the note is written and the stage stays as it was, so an exported draft can still be signed
// and an exported signed row can still be marked as sent.
void DosyayaAktarildiYaz(fb::Database& Db, const QString& UUID) {
    TIslem t(Db, true);
    fb::Statement& w = t.Komut(S("UPDATE EFATURA SET ACIKLAMA = :A WHERE UUID = :UUID AND "
                                 "COALESCE(FATURA_YAPISI, 0) IN (0, 1)"));
    P(w, "A")->SetAsString(DosyayaAktarildi);
    P(w, "UUID")->SetAsString(AnahtarUUID(UUID));
    w.ExecQuery();
    t.Onayla();
}

// The column order is a contract with KutuListesi, which reads by position: a column added in the
// middle shifts all those after it. The document text itself is not selected, only whether it is
// null, which keeps the list light. The flags must agree with the dates later given to
// DonemParametreleri.
QString KutuListesiSQL(int Tur, int Yapi, bool Baslangicli, bool Bitisli) {
    QString sql = S("SELECT ID, UUID, UNVAN, TC_VERGI_NO, FATURA_PROFILI, FATURA_TIPI, FATURA_NO, "
                    "DUZENLEME_TARIHI, DUZENLEME_SAATI, SON_ODEME_TARIHI, PARA_BIRIMI, TOPLAM_TUTAR, "
                    "ISLEM_TARIHI, GONDERIM_DURUMU, FATURA_DURUMU, "
                    "CASE WHEN XML IS NULL THEN 0 ELSE 1 END AS XML_DOLU FROM EFATURA "
                    "WHERE COALESCE(FATURA_TURU, 0) = %1 AND COALESCE(FATURA_YAPISI, 0) = %2")
                      .arg(Tur)
                      .arg(Yapi);
    if (Baslangicli) sql += S(" AND DUZENLEME_TARIHI >= :TARIH1");
    if (Bitisli) sql += S(" AND DUZENLEME_TARIHI <= :TARIH2");
    sql += Yapi == 3 ? S(" ORDER BY DUZENLEME_TARIHI, DUZENLEME_SAATI, FATURA_NO") : S(" ORDER BY FATURA_NO");
    return sql;
}

std::vector<TKutuSatiri> KutuListesi(fb::Database& Db, int Tur, int Yapi, TDateTime Baslangic,
                                     TDateTime Bitis) {
    std::vector<TKutuSatiri> l;
    TIslem t(Db, false);
    fb::Statement& q = t.Komut(
        KutuListesiSQL(Tur, Yapi, Donusumler::TarihDoluMu(Baslangic), Donusumler::TarihDoluMu(Bitis)));
    // Binds only the dates that are filled, by the same test that chose the conditions in the SQL
    // above.
    DonemParametreleri(q, Baslangic, Bitis);
    q.ExecQuery();
    // By position, in the select's column order.
    const auto m = [&](int i) { return q.Fields(i)->AsString().trimmed(); };
    while (!q.Eof()) {
        TKutuSatiri s;
        s.ID = q.Fields(0)->AsInteger();
        s.UUID = m(1);
        s.Unvan = m(2);
        s.TcVergiNo = m(3);
        s.Profil = m(4);
        s.Tip = m(5);
        s.FaturaNo = m(6);
        s.Tarih = q.Fields(7)->AsDateTime();
        s.Saat = q.Fields(8)->AsDateTime();
        s.SonOdemeTarihi = q.Fields(9)->AsDateTime();
        s.ParaBirimi = m(10);
        s.Toplam = q.Fields(11)->AsCurrency();
        s.IslemTarihi = q.Fields(12)->AsDateTime();
        s.GonderimDurumu = m(13);
        s.FaturaDurumu = q.Fields(14)->AsInteger();
        // Tells only that XML is not null; an empty text that is stored still counts as present,
        // unlike in FaturaXMLIndir, which looks at the trimmed content.
        s.XmlDolu = q.Fields(15)->AsInteger() == 1;
        l.push_back(std::move(s));
        q.Next();
    }
    t.Onayla();
    return l;
}

// Counts invoices by year, month and structure: three outgoing ones of January 2024 give the
// single row 2024, 1, 2, 3. Both dates are always bound and both days are included. Rows without
// an issue date fall out of the BETWEEN, and months without invoices give no row. The query sets
// no order, so callers must not rely on one.
std::vector<TOzetSatiri> OzetListesi(fb::Database& Db, TDateTime Baslangic, TDateTime Bitis) {
    std::vector<TOzetSatiri> l;
    TIslem t(Db, false);
    fb::Statement& q = t.Komut(
        S("SELECT EXTRACT(YEAR FROM DUZENLEME_TARIHI) AS YIL, EXTRACT(MONTH FROM DUZENLEME_TARIHI) AS AY, "
          "COALESCE(FATURA_YAPISI, 0) AS TIP, COUNT(*) AS ADET FROM EFATURA "
          "WHERE DUZENLEME_TARIHI BETWEEN :TRH1 AND :TRH2 GROUP BY 1, 2, 3"));
    P(q, "TRH1")->SetAsDate(Baslangic);
    P(q, "TRH2")->SetAsDate(Bitis);
    q.ExecQuery();
    while (!q.Eof()) {
        l.push_back({q.Fields(0)->AsInteger(), q.Fields(1)->AsInteger(), q.Fields(2)->AsInteger(),
                     q.Fields(3)->AsInteger()});
        q.Next();
    }
    t.Onayla();
    return l;
}

} // namespace OrtakIslemler
