/*
 * Checks, stores, reloads, renumbers and deletes cheque and note slips, and moves the papers on
 * them between states. The slip kind together with AltTur decides nearly every branch: row codes,
 * exchange differences, required accounts and the state a paper is taken from. On a save
 * BelgeyiKur turns the slip into a header and debit/credit rows, and callbacks given to the
 * document writer update the KAMBIYO records in the same transaction. Kinds that create papers
 * insert and delete those records; the others change their state, and GeriAl puts it back. Saving
 * neither validates nor prices, so Dogrula and KurFarklariniHesapla belong before Kaydet.
 */
#include "modules/cheques/KambiyoBordrosu.h"

#include "core/lib/Donusumler.h"
#include "core/lib/DonusumlerAdres.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/cheques/KambiyoGirisi.h"
#include "modules/cheques/KambiyoHareketleri.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "modules/cheques/KambiyoRaporlari.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/Ajanda.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/KayitSirasi.h"
#include "modules/documents/VadeHesaplari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSet>
#include <cmath>

namespace KambiyoBordrosu {

using namespace OrtakIslemler;
using namespace KambiyoKurallari;

namespace {

// Both overloads end in the same rounding, so an amount kept as Currency and one computed as
// Extended come out alike.
Currency Kurus(Currency x) {
    return Donusumler::TutarYuvarlaCurrency(x);
}
Currency Kurus(::Extended x) {
    return Donusumler::TutarYuvarlaCurrency(x);
}

bool Olusturan(int IslemKodu) {
    return OlusturanBordroMu(IslemKodu);
}
bool Alinan(int IslemKodu) {
    return AlinanMi(KambiyoTuru(IslemKodu));
}
bool Senet(int IslemKodu) {
    return SenetMi(KambiyoTuru(IslemKodu));
}

// The slip's lawyer stands in the current account's place on the lawyer kinds.
bool AvukatBordrosu(const TBordro& B) {
    // Kinds 28 and 40 concern the lawyer only with sub-kind 4. BordroyuYukle repeats this test on
    // the stored header, so a change here has to be made there too.
    switch (B.IslemKodu) {
    case 31:
    case 32:
    case 43:
    case 44:
        return true;
    case 28:
    case 40:
        return B.AltTur == 4;
    }
    return false;
}
// The code that BelgeyiKur writes into CARI_KOD: on a lawyer slip the lawyer takes that column and
// B.CariKod is not written to the rows.
QString SatirCariKodu(const TBordro& B) {
    return AvukatBordrosu(B) ? B.AvukatKod : B.CariKod;
}

// The row codes of a line's debit and credit rows, and on which side the line's difference is added
// (+1) or taken away (-1).
struct TSatirKodlari {
    // These are TABLO_KODU values. A side left at 0 still gets a row for each line, with table
    // code 0.
    int Borc = 0, Alacak = 0;
    // Multipliers for the line's exchange difference: 0 leaves the side at the plain amount, +1
    // adds the difference, -1 subtracts it.
    int KfBorc = 0, KfAlacak = 0;
};

// The money account a collection or payment moves: 2 cash box, 5 bank account, 1 the lawyer.
int ParaHesabi(const TBordro& B) {
    // Any sub-kind not named here falls to the cash box, so an unset AltTur of 0 means cash on a
    // collection and on a payment alike.
    switch (B.IslemKodu) {
    case 28:
    case 40:
        if (B.AltTur == 1 || B.AltTur == 2) return 5;
        if (B.AltTur == 4) return 1;
        return 2;
    case 36:
    case 48:
        return B.AltTur == 1 ? 5 : 2;
    }
    return 0;
}

TSatirKodlari SatirKodlari(const TBordro& B) {
    // The paper's own row code, which follows from the kind of paper. BordroyuYukle finds the
    // papers of a stored slip by this code, so a kind whose two sides both lack it would reload
    // without lines.
    const int r = BelgeSatirKodu(B.IslemKodu);
    switch (B.IslemKodu) {
    case 25:
    case 37:
    case 49:
    case 50:
    case 32:
    case 44:
        // The paper comes in on the debit side and the account is credited with the difference
        // added. A return of 1000 with a difference of 50 gives debit 1000 and credit 1050; the
        // loss row's debit of 50 evens them.
        return {r, 1, 0, 1};
    case 69:
    case 71:
    case 30:
    case 42:
    case 33:
    case 45:
        return {r, 0};
    case 26:
    case 38:
    case 31:
    case 43:
    case 27:
    case 39:
    case 92:
    case 93:
        // The account is debited with the difference, the paper leaves at its own amount. For 1000
        // and a gain of 50 that is debit 1050 against credit 1000 plus the income row's 50.
        return {1, r, 1, 0};
    case 28:
    case 40:
        // As above, but the debit goes to the cash box, the bank account or the lawyer, whichever
        // ParaHesabi names.
        return {ParaHesabi(B), r, 1, 0};
    case 29:
    case 41:
    case 70:
    case 72:
        return {0, r};
    case 34:
    case 46:
        return {1, r};
    case 36:
    case 48:
        // A payment takes the difference off the money side: a paper of 1000 with a gain of 50 is
        // debited 1000, the money account credited 950 and the income row 50.
        return {r, ParaHesabi(B), 0, -1};
    case 35:
    case 47:
        return {r, 1};
    }
    return {};
}

// The endorsement kind whose difference a return takes over.
int CiroKodu(int IslemKodu) {
    // A result of 0 also serves as the answer no: KurFarkiCirodanAlinir tests for it, so a kind
    // added here starts taking its difference from the endorsement at once.
    switch (IslemKodu) {
    case 27:
    case 49:
    case 92:
        return 26;
    case 39:
    case 50:
    case 93:
        return 38;
    }
    return 0;
}

using ProgramAyarlari::AyarEvet;
QString AyarMetni(uint8_t No) {
    // Without a settings source the text is empty, and BelgeyiKur then writes its income or
    // expense row with an empty account code.
    if (!ProgramAyarlari::AyarKaynagi()) return {};
    Variant v;
    ProgramAyarlari::AyarDegeriOku(No, v);
    return v.isNullOrEmpty() ? QString() : v.toString().trimmed();
}

QString BelgeAdi(int IslemKodu) {
    return Senet(IslemKodu) ? QStringLiteral("senet") : QStringLiteral("çek");
}

const QString& KambiyoEklemeSQL() {
    // Built once, on first use. Columns and parameters come from the same field list that
    // KambiyoYaz binds from, so a new field is added in KambiyoAlanlari and not here.
    static const QString sql = [] {
        const auto& a = KambiyoAlanlari();
        return QStringLiteral("INSERT INTO KAMBIYO (%1) VALUES (%2)")
            .arg(YazilanSutunlar(a, false), YazilanSutunlar(a, true));
    }();
    return sql;
}
const QString& KambiyoGuncellemeSQL() {
    // Fields marked Yazilmaz stay out of the SET list. The key has a parameter name of its own,
    // ESKI_ID, which KambiyoYaz binds apart from the record's fields.
    static const QString sql = [] {
        QStringList atamalar;
        for (const auto& x : KambiyoAlanlari())
            if (!(x.Kurallar & Yazilmaz))
                atamalar << QStringLiteral("%1 = :%1").arg(QString::fromUtf16(x.Sutun));
        return QStringLiteral("UPDATE KAMBIYO SET %1 WHERE ID = :ESKI_ID")
            .arg(atamalar.join(QStringLiteral(", ")));
    }();
    return sql;
}

// The update sets the full list of written columns, not just changed ones. K must therefore have
// been read from the table first, or cleared and filled for a new paper; a half-filled record
// would overwrite stored values.
void KambiyoYaz(fb::Database& Db, fb::Transaction& Tr, const TKambiyoKayitlari& K, bool Yeni) {
    TSorguKapsami q(Db, &Tr, Yeni ? KambiyoEklemeSQL() : KambiyoGuncellemeSQL());
    KaydiParametrelereYaz(K, KambiyoAlanlari(), q.St());
    if (!Yeni) q.St().ParamByName(QStringLiteral("ESKI_ID"))->SetAsInteger(K.ID);
    q.Calistir();
    q.Bitir();
}

// Counts the paper's own rows over all slips. An issue slip (34, 46, 70, 72) leaves exactly one
// such row for each paper, so a count above 1 means another slip uses it; callers compare with <=
// 1.
int BelgeSatirSayisi(fb::Database& Db, fb::Transaction& Tr, int KambiyoID, int TabloKodu) {
    TSorguKapsami q(
        Db, &Tr,
        QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE KAMBIYO_ID = :ID AND TABLO_KODU = :KOD"));
    q.St().ParamByName(QStringLiteral("ID"))->SetAsInteger(KambiyoID);
    q.St().ParamByName(QStringLiteral("KOD"))->SetAsInteger(TabloKodu);
    q.Calistir();
    const int n = q.St().Fields(0)->AsInteger();
    q.Bitir();
    return n;
}

// The papers the stored slip IslemID already carries: their state is this slip's own doing.
QSet<int> BordrodakiBelgeler(fb::Database& Db, fb::Transaction& Tr, int IslemID, int TabloKodu) {
    // Both rows of a line can carry the paper's number, and DISTINCT with the set reduces them to
    // one entry. Yaz skips the state check for the papers found here.
    TSorguKapsami q(Db, &Tr,
                    QStringLiteral("SELECT DISTINCT KAMBIYO_ID FROM ISLEMLER WHERE ISLEM_ID = :ISLEM AND "
                                   "TABLO_KODU = :KOD AND KAMBIYO_ID IS NOT NULL"));
    q.St().ParamByName(QStringLiteral("ISLEM"))->SetAsInteger(IslemID);
    q.St().ParamByName(QStringLiteral("KOD"))->SetAsInteger(TabloKodu);
    q.Calistir();
    QSet<int> r;
    for (; !q.St().Eof(); q.St().Next())
        r.insert(q.St().Fields(0)->AsInteger());
    q.Bitir();
    return r;
}

// A paper the slip takes anew is held for the rest of the save (another save taking it waits for
// this one, then finds it moved) and must still be in the state the slip's kind takes, the state
// the slip found it in.
void AlinacakDurumdaMi(fb::Database& Db, fb::Transaction& Tr, const TBordro& B, const TBordroSatiri& S) {
    const std::optional<TAlinanDurum> d = AlinanDurum(B.IslemKodu, B.AltTur);
    // Kinds that take no stored paper have no expected state, and a line without a number has no
    // record to lock.
    if (!d || S.KayitNo < 1) return;
    // WITH LOCK keeps the record locked until the transaction ends, so the state read here still
    // holds when Yaz writes the paper.
    TSorguKapsami q(Db, &Tr, QStringLiteral("SELECT SONDURUM FROM KAMBIYO WHERE ID = :ID WITH LOCK"));
    q.St().ParamByName(QStringLiteral("ID"))->SetAsInteger(S.KayitNo);
    q.Calistir();
    const bool var = !q.St().Eof();
    // A missing record is given the expected state so that it passes here; the read in Yaz then
    // reports it as not found, which is the message that fits.
    const int durum = var ? q.St().Fields(0)->AsInteger() : d->Durum;
    q.Bitir();
    if (durum == d->Durum) return; // a paper gone is told by the save itself
    throw Exception(S.BelgeNo +
                    QStringLiteral(" Nolu kambiyo evrağı bu bordroya alındıktan sonra başka bir bordroda "
                                   "kullanılmış; şimdiki durumu \"%1\". Bu evrakla bordro kaydedilemez, "
                                   "evrakı bordrodan çıkarınız.")
                        .arg(KambiyoDurumMetni(uint8_t(durum))));
}

QString SonrakiHareketMesaji(const TBordroSatiri& S) {
    return S.BelgeNo +
           QStringLiteral(
               " Nolu kambiyo evrağı bu işlemden sonra başka kayıtlarda kullanıldığı için silme işlemi "
               "yapılamaz öncelikle bu evrağın son kayıtlarından başlayarak silme işlemi yapınız.");
}

// An issued paper's line that later slips use: the issue slip's own refusal.
QString VerilenSilmeMesaji(const TBordro& B, const TBordroSatiri& S) {
    const QString vade =
        S.Vadesi.isEmpty() ? QString() : S.Vadesi.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (KambiyoTuru(B.IslemKodu) == ktVerilenCek)
        return S.BelgeNo + QStringLiteral(" Nolu ") + vade +
               QStringLiteral(" Vadeli çek bu işlemden sonra başka kayıtlarda kullanıldığı için silme işlemi "
                              "yapılamaz. Öncelikle bu çeke ait diğer kayıtların en sonuncusundan başlayarak "
                              "siliniz.");
    return S.BelgeNo + QStringLiteral(" Nolu ") + vade +
           QStringLiteral(" Vadeli senet bu işlemden sonra başka kayıtlarda kullanıldığı için silme işlemi "
                          "yapılamaz. Öncelikle bu senede ait diğer kayıtların en sonuncusundan başlayarak "
                          "siliniz.");
}

// A conflict that outlasted the wait: another workstation holds rows of the slip.
[[noreturn]] void Mesgul(const fb::FbError& e) {
    // The three codes for a row held by another transaction become one busy error that callers can
    // recognise; other database errors go on as they are.
    if (e.HasCode(fb::gds::LockTimeout) || e.HasCode(fb::gds::Deadlock) || e.HasCode(fb::gds::UpdateConflict))
        throw EBelgeMesgul(BelgeMesgulMesaji());
    throw e;
}

// The slip's lines' amounts summed.
Currency SatirToplami(const TBordro& B) {
    // Local amounts, not rounded here. Dogrula uses the sum to recognise an empty slip, while the
    // delete and the renumbering round it for the log.
    Currency toplam;
    for (const TBordroSatiri& s : B.Satirlar)
        toplam += s.Tutar;
    return toplam;
}

// Is run in a save's transaction and committed; a conflict with another save runs it all again until
// the wait is over. Any other error rolls it back and stands.
void KayitDongusu(fb::Database& Db, int BeklemeSuresiMs, const std::function<void(fb::Transaction&)>& Is) {
    // Is can run more than once, so it must not build on what an earlier, rolled back run left in
    // captured variables. Callers compute totals and take new numbers before the loop for that
    // reason.
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        try {
            // Declared inside the try block, so the failed transaction is gone before the catch
            // runs and the next attempt starts with a fresh one.
            TSorguKapsami::TYazma yazma(Db, KayitIslemiParametreleri(BeklemeSuresiMs));
            Is(yazma.Tr);
            yazma.Onayla();
            return;
        } catch (const fb::FbError& e) {
            if (!KayitCakismasi(e)) throw;
            // The time is checked only after a failure: there is at least one attempt, and the
            // whole can outlast the limit. With a limit of 5000 ms, a conflict at 3000 ms is tried
            // again and one at 8000 ms gives up.
            if (sure.elapsed() > BeklemeSuresiMs) Mesgul(e);
        }
    }
}

} // namespace

int KambiyoTuru(int IslemKodu) {
    // A kind that is no cheque or note slip yields 0 instead of an error, and the helpers that ask
    // about the paper's kind then work with that 0.
    return BordroKambiyoTuru(IslemKodu).value_or(0);
}
int BelgeSatirKodu(int IslemKodu) {
    return KambiyoHareketleri::SatirKodu(KambiyoTuru(IslemKodu));
}

QString BosBordroMesaji(int IslemKodu) {
    return Senet(IslemKodu) ? QStringLiteral("Boş Kayıt Yapılamaz Senet eklemek için (Alt+Insert) Basınız...")
                            : QStringLiteral("Boş Kayıt Yapılamaz Çek eklemek için (Alt+Insert) Basınız...");
}

std::optional<TBordroHatasi> Dogrula(const TBordro& B) {
    // 1. no document twice (documents entered on this slip have no number yet)
    for (size_t i = 0; i < B.Satirlar.size(); ++i) {
        // Lines without a number are skipped, since they would all look like duplicates of one
        // another.
        if (B.Satirlar[i].KayitNo < 1) continue;
        for (size_t j = i + 1; j < B.Satirlar.size(); ++j)
            if (B.Satirlar[j].KayitNo == B.Satirlar[i].KayitNo)
                return TBordroHatasi{
                    {},
                    QString::number(B.Satirlar[j].KayitNo) + QStringLiteral(" no'lu ") +
                        BelgeAdi(B.IslemKodu) +
                        QStringLiteral(" mükerrer eklenmiştir. Lütfen gerekli düzeltmeyi yapınız."),
                    QStringLiteral("HATALI BİLGİ"),
                    int(j)};
    }
    // Only the field's name is filled in here; the duplicate and empty-slip errors carry a full
    // message and a title instead.
    const auto eksik = [](const char16_t* Alan) { return TBordroHatasi{QString::fromUtf16(Alan), {}, {}}; };
    const bool cari = !B.CariKod.trimmed().isEmpty();
    const bool banka = !B.BankaKod.trimmed().isEmpty();
    const bool avukat = !B.AvukatKod.trimmed().isEmpty();
    const bool kasa = !B.KasaKod.trimmed().isEmpty();
    // The account the slip's print names as its other side; three slips need another: the opening
    // slip of the firm's cheques a bank, a protested note's collection a cash box, and the payment of
    // a note given the bank or the cash box it is paid from.
    KambiyoRaporlari::TBordroKarsiHesabi gereken = KambiyoRaporlari::BordroKarsiHesabi(B.IslemKodu, B.AltTur);
    if (B.IslemKodu == 70)
        gereken = KambiyoRaporlari::bkBanka;
    else if (B.IslemKodu == 40 && B.AltTur == 3)
        gereken = KambiyoRaporlari::bkKasa;
    else if (B.IslemKodu == 48)
        gereken = B.AltTur == 1 ? KambiyoRaporlari::bkBanka : KambiyoRaporlari::bkKasa;
    switch (gereken) {
    case KambiyoRaporlari::bkCari:
        if (!cari) return eksik(u"Cari Hesap");
        break;
    case KambiyoRaporlari::bkBanka:
        if (!banka) return eksik(u"Banka Hesabı");
        break;
    case KambiyoRaporlari::bkAvukat:
        if (!avukat) return eksik(u"Avukat Hesabı");
        break;
    case KambiyoRaporlari::bkKasa:
        if (!kasa) return eksik(u"Kasa Hesabı");
        break;
    // These two demand nothing here, so a slip of such a kind passes without any account code.
    case KambiyoRaporlari::bkKasaVeBanka:
    case KambiyoRaporlari::bkYok:
        break;
    }
    if (B.Tarih.isEmpty()) return eksik(u"Tarih");
    if (B.BelgeNo.trimmed().isEmpty()) return eksik(u"Belge No");
    // A slip without lines sums to 0 and is refused, and so is one whose lines are all zero. A
    // zero line beside one of 100 passes, as only the total is tested.
    if (SatirToplami(B) <= Currency())
        return TBordroHatasi{{}, BosBordroMesaji(B.IslemKodu), QStringLiteral("DİKKAT !")};
    return std::nullopt;
}

// ---- exchange differences -------------------------------------------------------------------------

bool KurFarkiHesaplanir(const TBordro& B) {
    // Differences are computed only on slips kept in a foreign currency.
    if (B.OrjinalDoviz != 1) return false;
    switch (B.IslemKodu) {
    case 26:
    case 28:
        // Setting 123 switches the computation off for the received cheque kinds alone; the note
        // kinds 38 and 40 and the payments 36 and 48 below do not ask for it.
        return !AyarEvet(123);
    case 38:
    case 40:
    case 36:
    case 48:
        return true;
    }
    return false;
}

bool KurFarkiCirodanAlinir(int IslemKodu) {
    return CiroKodu(IslemKodu) != 0;
}

// Positive is a gain for both directions, which is why the subtraction turns round. With 100 units
// at a slip rate of 35 and a line amount of 3400, the value is 3500: +100 on a received paper,
// -100 on an issued one, which now costs more to pay.
Currency HesaplananKurFarki(const TBordro& B, const TBordroSatiri& S) {
    const Currency degeri = Kurus(::Extended(S.TutarDoviz.toDouble()) * B.DovizKuru);
    return Kurus(Alinan(B.IslemKodu) ? degeri - S.Tutar : S.Tutar - degeri);
}

Currency CirodakiKurFarki(fb::Database& Db, fb::Transaction* Tr, int IslemKodu, int KambiyoID,
                          const QString& CariKod) {
    // The query adds the gain and loss columns because BelgeyiKur fills at most one of them per
    // paper row, the loss with its minus sign, so the sum is the signed difference. It reads one
    // row only, as the same difference stands on both the debit and the credit row.
    const int ciro = CiroKodu(IslemKodu);
    if (!ciro || KambiyoID < 1) return {};
    // The first row of the document on the last endorsement slip to the account.
    TSorguKapsami q(
        Db, Tr,
        QStringLiteral("SELECT FIRST 1 COALESCE(KUR_FARKI_GELIR, 0) + COALESCE(KUR_FARKI_GIDER, 0) FROM "
                       "ISLEMLER WHERE KAMBIYO_ID = :ID AND ISLEM_ID = (SELECT MAX(ISLEM_ID) FROM "
                       "ISLEMLER WHERE KAMBIYO_ID = :ID2 AND CARI_KOD = :CARI AND ISLEM_KODU = :KOD) "
                       "ORDER BY ID"));
    q.St().ParamByName(QStringLiteral("ID"))->SetAsInteger(KambiyoID);
    q.St().ParamByName(QStringLiteral("ID2"))->SetAsInteger(KambiyoID);
    q.St().ParamByName(QStringLiteral("CARI"))->SetAsString(CariKod);
    q.St().ParamByName(QStringLiteral("KOD"))->SetAsInteger(ciro);
    q.Calistir();
    Currency r;
    // No such endorsement to this account leaves the difference at zero.
    if (!q.St().Eof()) r = q.St().Fields(0)->AsCurrency();
    q.Bitir();
    return r;
}

void YerelSatirTutarlari(TBordro& B) {
    // On a foreign-currency slip the foreign amount is the entered one and must stay. Otherwise it
    // is derived from the local amount at the slip's rate, so the rate has to be set before the
    // call.
    if (B.OrjinalDoviz == 1) return;
    for (TBordroSatiri& s : B.Satirlar)
        s.TutarDoviz = KambiyoGirisi::TutardanDoviz(s.Tutar, B.DovizKuru, false);
}

void KurFarklariniHesapla(fb::Database& Db, TBordro& B) {
    // Sets KurFarki on each line, to zero where the kind has none, so a difference left from an
    // earlier kind or rate cannot stay. Rate, account and line amounts must be final first. No
    // transaction is passed, so endorsement differences are read outside the save.
    const bool hesapla = KurFarkiHesaplanir(B);
    const bool cirodan = KurFarkiCirodanAlinir(B.IslemKodu);
    for (TBordroSatiri& s : B.Satirlar) {
        if (hesapla)
            s.KurFarki = HesaplananKurFarki(B, s);
        else if (cirodan)
            s.KurFarki = CirodakiKurFarki(Db, nullptr, B.IslemKodu, s.KayitNo, B.CariKod);
        else
            s.KurFarki = {};
    }
}

// Gains and losses are set off against each other before the one rounding: +100 and -30 give 70,
// and BelgeyiKur writes a single income row of 70.
Currency ToplamKurFarki(const TBordro& B) {
    Currency t;
    for (const TBordroSatiri& s : B.Satirlar)
        t += s.KurFarki;
    return Kurus(t);
}

// ---- rows -------------------------------------------------------------------------------------------

QString SatirAciklamasi(const TBordro& B, const TBordroSatiri& S) {
    // Empty parts keep their separators, so each part stays in its place: cheque 123 without bank
    // and branch and with the text x gives "123///x".
    if (Senet(B.IslemKodu))
        return QStringList{S.Vadesi.isEmpty() ? QString()
                                              : S.Vadesi.toQDate().toString(QStringLiteral("dd.MM.yyyy")),
                           S.BelgeNo, B.Aciklama}
            .join(u' ');
    return QStringList{S.BelgeNo, S.Banka, S.Subesi, B.Aciklama}.join(u'/');
}

// Works on the slip in memory and reads only settings, so it can run before the transaction.
// Papers must have their numbers and lines their differences by then, as both are copied into the
// rows. Rows come out in a fixed order: the difference row, the debits, the credits, then the
// lawyer's closing rows.
void BelgeyiKur(const TBordro& B, TBelgeKaydi& Belge) {
    const bool alinan = Alinan(B.IslemKodu);
    const bool alinanCek = KambiyoTuru(B.IslemKodu) == ktAlinanCek;
    const QString cari = SatirCariKodu(B);
    TIslemListesiKaydi& h = Belge.Baslik;
    IslemListesiKaydiTemizle(h);
    // Zero marks a slip not stored yet; the writer gives it a number, which Yaz hands back in
    // B.IslemID.
    h.ISLEM_ID = B.IslemID < 1 ? 0 : B.IslemID;
    h.ISLEM_KODU = B.IslemKodu;
    h.ENTEGRE_EDILSIN = B.EntegreEdilsin;
    // On the opening slips of received papers each line names its own account, so the header has
    // none. The rows still get the slip's code through ortak.
    h.CARI_KOD = (B.IslemKodu == 69 || B.IslemKodu == 71) ? QString() : cari;
    h.BANKA_KOD = B.BankaKod;
    h.KASA_KOD = B.KasaKod;
    h.TARIH = B.Tarih;
    h.BELGE_NO = B.BelgeNo;
    h.HATIRLATMA = B.Hatirlatma;
    h.HATIRLATMA_ZAMANI = B.HatirlatmaZamani;
    h.TAKIP_KODU = B.TakipKodu;
    h.ACIKLAMA = B.Aciklama;
    h.NOT1 = B.Notlar;
    h.OZEL_KOD = B.OzelKod;
    h.OZEL_KOD2 = B.OzelKod2;
    h.OZEL_KOD3 = B.OzelKod3;
    h.OZEL_KOD4 = B.OzelKod4;
    // The sub-kind is kept as text in KOD2 for collections and in KOD for the others, and
    // BordroyuYukle reads it from the same places. "-1" and "Açılış" are no sub-kinds and come
    // back as AltTur 0.
    switch (B.IslemKodu) {
    case 28:
    case 40:
        h.KOD2 = QString::number(B.AltTur);
        break;
    case 30:
    case 33:
    case 42:
    case 45:
    case 36:
    case 48:
        h.KOD = QString::number(B.AltTur);
        break;
    case 34:
    case 35:
    case 46:
    case 47:
        h.KOD = QStringLiteral("-1");
        break;
    case 69:
    case 70:
    case 71:
    case 72:
        h.KOD = QStringLiteral("Açılış");
        break;
    }
    QList<TVadeSatiri> vadeler;
    Currency tutar, doviz;
    for (const TBordroSatiri& s : B.Satirlar) {
        tutar += s.Tutar;
        doviz += s.TutarDoviz;
        vadeler << TVadeSatiri{s.Tutar, s.Vadesi};
    }
    // The header's due date is the average over the lines, worked out from each line's amount and
    // due date together with the slip's date.
    h.VADE = OrtalamaVadeHesapla(vadeler, B.Tarih);
    h.TUTAR = Kurus(tutar);
    h.DOVIZ_TUTAR = Kurus(doviz);
    h.ORJINAL_DOVIZ = B.OrjinalDoviz;
    h.DOVIZ_CINSI = B.DovizCinsi;
    h.DOVIZ_KURU = B.DovizKuru;
    if (alinanCek) {
        h.RAPOR_DOVIZ_CINSI = B.RaporDovizCinsi;
        h.RAPOR_DOVIZ_KURU = B.RaporDovizKuru;
    }
    const Currency kf = ToplamKurFarki(B);
    // The header keeps the sign, so a loss of 30 is stored as -30 in KUR_FARKI_GIDER. A zero
    // difference takes the second branch and is stored as 0.
    if (kf > Currency())
        h.KUR_FARKI_GELIR = kf;
    else
        h.KUR_FARKI_GIDER = kf;

    // Clears the record before filling it, so it has to be the first call on a row; anything set
    // earlier would be lost.
    const auto ortak = [&](TIslemKaydi& r) {
        IslemKaydiTemizle(r);
        r.ENTEGRE_EDILSIN = B.EntegreEdilsin;
        r.ISLEM_ID = h.ISLEM_ID;
        r.ISLEM_KODU = B.IslemKodu;
        r.CARI_KOD = cari;
        r.OZEL_KOD = B.OzelKod;
        r.OZEL_KOD2 = B.OzelKod2;
        r.OZEL_KOD3 = B.OzelKod3;
        r.OZEL_KOD4 = B.OzelKod4;
        r.TARIH = B.Tarih;
        r.BELGE_NO = B.BelgeNo;
    };
    Belge.Satirlar.clear();

    // The exchange-difference row: a gain is income, a loss expense; on a return from the endorsee
    // a positive total is a loss.
    if (kf != Currency()) {
        // On kinds 49 and 50 the account is credited with the difference added, so a positive
        // total needs a debit to balance it: 1000 and 50 on debit against 1050 on credit.
        const bool kazanc = B.IslemKodu == 49 || B.IslemKodu == 50 ? kf < Currency() : kf > Currency();
        const Currency mutlak = kf < Currency() ? -kf : kf;
        TIslemKaydi r;
        ortak(r);
        QString metin = QStringLiteral("KUR FARKI ");
        if (KambiyoTuru(B.IslemKodu) == ktVerilenCek)
            metin = kazanc ? QStringLiteral("KUR FARKI GELİRİ ") : QStringLiteral("KUR FARKI GİDERİ ");
        r.ACIKLAMA = metin + B.Aciklama;
        // The row carries the amount without its sign, as table code and side already say which it
        // is: code 7 on credit with the account from setting 118, code 6 on debit with the one
        // from setting 119.
        if (kazanc) {
            r.TABLO_KODU = 7;
            r.GELIR_KOD = AyarMetni(118);
            r.ALACAK = mutlak;
        } else {
            r.TABLO_KODU = 6;
            r.GELIR_GIDER_KOD = AyarMetni(119);
            r.BORC = mutlak;
        }
        Belge.Satirlar.push_back(r);
    }

    // What a document's row carries of the document: its number, due date, currency and rates, and
    // its own exchange difference.
    const auto belgeAlanlari = [&](TIslemKaydi& r, const TBordroSatiri& s) {
        r.VADE = s.Vadesi;
        if (alinanCek) r.EKLEMEZAMANI = s.EklemeZamani;
        // The link by which a slip's papers are found again. Yaz gives new papers their numbers
        // before calling BelgeyiKur, or a 0 would be stored here.
        r.KAMBIYO_ID = s.KayitNo;
        r.DOVIZ_CINSI = s.DovizCinsi;
        r.ORJINAL_DOVIZ = s.OrjinalBelge;
        r.DOVIZ_KURU = B.DovizKuru;
        if (alinanCek) {
            r.RAPOR_DOVIZ_CINSI = B.RaporDovizCinsi;
            r.RAPOR_DOVIZ_KURU = B.RaporDovizKuru;
        }
        // Stored with its sign and left out at zero, so that adding the two columns on reading
        // gives back the line's difference.
        if (s.KurFarki > Currency())
            r.KUR_FARKI_GELIR = s.KurFarki;
        else if (s.KurFarki < Currency())
            r.KUR_FARKI_GIDER = s.KurFarki;
    };
    const TSatirKodlari kodlar = SatirKodlari(B);
    // Only the cash and bank codes bring an account code along; the other table codes rely on the
    // CARI_KOD or KAMBIYO_ID already in the row.
    const auto hesapKodlari = [&](TIslemKaydi& r, int Kod) {
        if (Kod == 2) r.KASA_KOD = B.KasaKod;
        if (Kod == 5) r.BANKA_KOD = B.BankaKod;
    };
    const auto satir = [&](const TBordroSatiri& s, bool Borc) {
        TIslemKaydi r;
        ortak(r);
        r.TABLO_KODU = Borc ? kodlar.Borc : kodlar.Alacak;
        hesapKodlari(r, r.TABLO_KODU);
        // A collection's or a payment's document row names the account the money went through, as
        // its money row does; the other issued kinds' document rows name the slip's bank account.
        const bool odeme = B.IslemKodu == 36 || B.IslemKodu == 48;
        if ((B.IslemKodu == 28 || B.IslemKodu == 40 || odeme) && r.TABLO_KODU == BelgeSatirKodu(B.IslemKodu))
            hesapKodlari(r, ParaHesabi(B));
        if (!alinan && !odeme && r.TABLO_KODU == BelgeSatirKodu(B.IslemKodu)) r.BANKA_KOD = B.BankaKod;
        r.ACIKLAMA = SatirAciklamasi(B, s);
        belgeAlanlari(r, s);
        // The direction comes from the row code table: for kind 26 with 1000 and a difference of
        // 50 the debit is 1000 + 50 * 1 = 1050 and the credit 1000 + 50 * 0 = 1000. Only the local
        // amount is adjusted; the foreign amount is the same on both sides.
        const int yon = Borc ? kodlar.KfBorc : kodlar.KfAlacak;
        const Currency yerel = Kurus(s.Tutar + s.KurFarki * yon);
        const Currency dovizli = Kurus(s.TutarDoviz);
        if (Borc) {
            r.BORC = yerel;
            r.DOVIZLI_BORC = dovizli;
        } else {
            r.ALACAK = yerel;
            r.DOVIZLI_ALACAK = dovizli;
        }
        Belge.Satirlar.push_back(r);
    };
    // Two passes store all debits ahead of all credits. Each line thus gives two rows with the
    // same paper number, which BordroyuYukle has to reduce to one.
    for (const TBordroSatiri& s : B.Satirlar)
        satir(s, true);
    for (const TBordroSatiri& s : B.Satirlar)
        satir(s, false);

    // A collection from the lawyer closes the lawyer's account too; the voucher leaves these rows out.
    if ((B.IslemKodu == 28 || B.IslemKodu == 40) && B.AltTur == 4)
        for (const TBordroSatiri& s : B.Satirlar) {
            TIslemKaydi r;
            ortak(r);
            r.TABLO_KODU = 1;
            // The marker by which the voucher recognises these rows, so the text is a stored value
            // and not something to reword.
            r.KOD2 = QStringLiteral("EKLENMESİN");
            r.ACIKLAMA = Senet(B.IslemKodu)
                             ? QStringList{s.Vadesi.isEmpty()
                                               ? QString()
                                               : s.Vadesi.toQDate().toString(QStringLiteral("dd.MM.yyyy")),
                                           s.BelgeNo, QStringLiteral("Tahsilden İade")}
                                   .join(u'/')
                             : QStringList{s.BelgeNo, s.Banka, s.Subesi}.join(u'/') +
                                   QStringLiteral("/Tahsilden İadesi");
            r.ALACAK = Kurus(s.Tutar);
            r.DOVIZLI_ALACAK = Kurus(s.TutarDoviz);
            belgeAlanlari(r, s);
            Belge.Satirlar.push_back(r);
        }
    Belge.LogAciklama = B.Aciklama;
    // The time stamp read with the slip goes along to the writer, and Yaz takes the one the writer
    // leaves here back into the slip for the next save.
    Belge.OkunanSonKayit = B.OkunanSonKayit;
}

TBordroSatiri BelgeSatiri(const TKambiyoKayitlari& k) {
    // Copies what a picked paper brings to a slip. The rate, first date, exchange difference,
    // guarantor and payer fields are not set here; BordroyuYukle adds them when it reloads a slip.
    TBordroSatiri s;
    s.KayitNo = k.ID;
    s.BelgeNo = k.BELGE_NO;
    s.Vadesi = k.VADESI;
    s.Kesideci = k.KESIDECI;
    s.Banka = k.BANKA;
    s.KesideYeri = k.KESIDE_YERI;
    s.Subesi = k.SUBE;
    s.HesapNo = k.HESAP_NO;
    s.CiroEden = k.CIRO_EDEN;
    s.Notlar = k.NOTLAR;
    s.OrjinalBelge = k.ORJINAL_BELGE;
    s.DovizCinsi = k.DOVIZ_CINSI;
    s.TutarDoviz = k.DOVIZ_TUTAR;
    s.Tutar = k.TUTAR;
    s.CariKod = k.CARI_KOD;
    return s;
}

void KambiyoyaYaz(const TBordro& B, const TBordroSatiri& S, TKambiyoKayitlari& K, bool SonHareket) {
    const int tur = KambiyoTuru(B.IslemKodu);
    const bool acilis = B.IslemKodu == 69 || B.IslemKodu == 70 || B.IslemKodu == 71 || B.IslemKodu == 72;
    K.KAMBIYO_TURU = tur;
    K.REFERANS = KambiyoReferansi(tur, B.KullaniciNo, B.CalismaYili, K.ID);
    // An opening slip enters papers received earlier, so the line's own date and account count.
    // Without a date on the line the slip's date stands in, but an empty account on the line stays
    // empty.
    K.TARIH_ILK_ISLEM = acilis && !S.AlindigiTarih.isEmpty() ? S.AlindigiTarih : B.Tarih;
    K.CARI_KOD = acilis ? S.CariKod : B.CariKod;
    K.BELGE_NO = S.BelgeNo;
    K.KESIDE_YERI = S.KesideYeri;
    K.KESIDECI = S.Kesideci;
    K.BANKA = S.Banka;
    K.SUBE = S.Subesi;
    K.HESAP_NO = S.HesapNo;
    K.NOTLAR = S.Notlar;
    K.VADESI = S.Vadesi;
    K.ORJINAL_BELGE = S.OrjinalBelge;
    // The local amount as the line has it: a foreign paper's is its rate times its amount, to four
    // places.
    K.TUTAR = S.Tutar;
    K.DOVIZ_CINSI = S.DovizCinsi;
    // Only the foreign amount is rounded here. Rounding the local one above as well would drop the
    // places a rate times an amount can have.
    K.DOVIZ_TUTAR = Kurus(S.TutarDoviz);
    K.OZEL_KOD1 = B.OzelKod;
    K.OZEL_KOD2 = B.OzelKod2;
    K.OZEL_KOD3 = B.OzelKod3;
    K.OZEL_KOD4 = B.OzelKod4;
    if (SenetMi(tur)) {
        K.KEFIL_UNVAN = S.KefilUnvan;
        K.KEFIL_ADRES = S.KefilAdres;
        K.KEFIL_VERGITC = S.KefilVergiTC;
        K.KEFIL_TELEFON = S.KefilTelefon;
        K.MAHKEME = S.Mahkeme;
    }
    // A received note keeps the rate it was entered at (a stored note its own, a new one the entry
    // dialog's); the slip's rate stands in only where the line has none.
    if (tur == ktAlinanSenet) {
        K.ODEYECEK_UNVAN = S.OdeyecekUnvan;
        K.ODEYECEK_ADRES = S.OdeyecekAdres;
        K.ODEYECEK_TELEFON = S.OdeyecekTelefon;
        K.ODEYECEK_VERGITC = S.OdeyecekVergiTC;
    }
    if (tur == ktAlinanSenet)
        K.DOVIZ_KURU = S.DovizKuru != Currency() ? S.DovizKuru : Currency::fromDouble(B.DovizKuru);
    if (AlinanMi(tur)) {
        // A later slip's difference stays when this one is saved again.
        if (SonHareket) K.KUR_FARKI = S.KurFarki;
        // Outside an opening slip the endorser is the slip's account, whatever the line says.
        K.CIRO_EDEN = acilis && !S.CiroEden.isEmpty() ? S.CiroEden : B.CariUnvani;
    } else {
        // On an issued paper the firm itself is the debtor, so the payer's details come from the
        // firm's record and not from the line.
        K.DOVIZ_KURU = Currency::fromDouble(B.DovizKuru);
        K.ODEYECEK_UNVAN = B.Firma.Unvani;
        K.ODEYECEK_ADRES = B.Firma.Adresi;
        K.ODEYECEK_TELEFON = B.Firma.Telefonu;
        K.ODEYECEK_VERGITC = B.Firma.VergiNo;
        // Done for cheques only; an issued note without a drawer keeps the field empty.
        if (tur == ktVerilenCek && K.KESIDECI.trimmed().isEmpty()) K.KESIDECI = B.Firma.Unvani;
        K.BANKA_KOD = B.BankaKod;
        // The firm's own paper is drawn on the slip's bank account.
        if (!B.BankaHesabi.Adi.trimmed().isEmpty()) {
            K.BANKA = B.BankaHesabi.Adi;
            K.SUBE = B.BankaHesabi.Sube;
            K.HESAP_NO = B.BankaHesabi.HesapNo;
        }
        // Relies on CARI_KOD having been set further up. Yaz calls DurumUygula first, so the
        // endorsee code written here is the one that stays on an issued paper.
        K.CIRO_KOD = K.CARI_KOD;
        K.CIRO_EDEN = S.CiroEden;
        K.ENTEGRE_EDILSIN = B.EntegreEdilsin;
    }
}

// Changes the record in memory only; BelgeyiCikar reads it before and writes it after. The state
// goes back to the one the kind takes papers from, and a kind that takes none leaves the record as
// it is.
void GeriAl(const TBordro& B, TKambiyoKayitlari& K, bool BordroSiliniyor) {
    const std::optional<TAlinanDurum> d = AlinanDurum(B.IslemKodu, B.AltTur);
    if (!d) return;
    K.SONDURUM = d->Durum;
    switch (B.IslemKodu) {
    case 30:
    case 42:
        // The bank code is dropped together with the state, so the paper no longer counts among
        // that bank's papers when SecimSorgusu filters by BANKA_KOD.
        K.BANKA_KOD.clear();
        break;
    case 26:
    case 38:
    case 31:
    case 43:
        // Cleared only when the whole slip goes; taking a single line off leaves the code in the
        // record.
        if (BordroSiliniyor) K.CIRO_KOD.clear();
        break;
    case 49:
    case 50:
        // Undoing a return puts the paper back with the account it had come back from, where
        // BordroSecimSorgusu can find it by CIRO_KOD again. The lawyer kinds below do the same
        // with the lawyer's code.
        K.CIRO_KOD = B.CariKod;
        break;
    case 32:
    case 44:
        K.CIRO_KOD = B.AvukatKod;
        break;
    }
}

bool SonHareketMi(fb::Database& Db, fb::Transaction* Tr, const TBordro& B, const TBordroSatiri& S) {
    // A paper without a number is not stored, so nothing can have moved it after this slip.
    if (S.KayitNo < 1) return true;
    return KambiyoSonHareketi(Db, Tr, S.KayitNo, B.IslemID, B.Tarih);
}

bool BordroyuYukle(fb::Database& Db, int IslemID, TBordro& B) {
    TIslemListesiKaydi h;
    std::vector<TIslemKaydi> satirlar;
    // When the slip is not found B keeps its old contents; from here on it starts empty, so
    // nothing of a slip loaded earlier remains.
    if (!BelgeyiYukle(Db, IslemID, h, satirlar)) return false;
    B = TBordro();
    B.IslemID = IslemID;
    B.IslemKodu = h.ISLEM_KODU;
    // AvukatBordrosu cannot be asked yet, because AltTur is read further down; the test therefore
    // uses the header's own KOD2.
    const bool avukat =
        h.ISLEM_KODU == 31 || h.ISLEM_KODU == 32 || h.ISLEM_KODU == 43 || h.ISLEM_KODU == 44 ||
        ((h.ISLEM_KODU == 28 || h.ISLEM_KODU == 40) && h.KOD2.trimmed() == QStringLiteral("4"));
    (avukat ? B.AvukatKod : B.CariKod) = h.CARI_KOD;
    B.BankaKod = h.BANKA_KOD;
    B.KasaKod = h.KASA_KOD;
    B.Tarih = h.TARIH;
    B.BelgeNo = h.BELGE_NO;
    B.Aciklama = h.ACIKLAMA;
    B.Notlar = h.NOT1;
    B.TakipKodu = h.TAKIP_KODU;
    B.OzelKod = h.OZEL_KOD;
    B.OzelKod2 = h.OZEL_KOD2;
    B.OzelKod3 = h.OZEL_KOD3;
    B.OzelKod4 = h.OZEL_KOD4;
    B.Hatirlatma = h.HATIRLATMA;
    B.HatirlatmaZamani = h.HATIRLATMA_ZAMANI;
    B.OrjinalDoviz = h.ORJINAL_DOVIZ;
    B.DovizCinsi = h.DOVIZ_CINSI;
    B.DovizKuru = h.DOVIZ_KURU;
    B.RaporDovizCinsi = h.RAPOR_DOVIZ_CINSI;
    B.RaporDovizKuru = h.RAPOR_DOVIZ_KURU;
    B.EntegreEdilsin = h.ENTEGRE_EDILSIN;
    B.OkunanSonKayit = h.SON_OLUSTURMA;
    B.SonKaydeden = h.SON_OLUSTURMA_KULNO;
    const QString kod = (h.ISLEM_KODU == 28 || h.ISLEM_KODU == 40) ? h.KOD2 : h.KOD;
    bool sayi = false;
    const int alt = kod.trimmed().toInt(&sayi);
    // Text that is no number and negative values both become 0: "-1" parses but is below zero,
    // "Açılış" does not parse.
    B.AltTur = sayi && alt >= 0 ? alt : 0;
    const int satirKodu = BelgeSatirKodu(h.ISLEM_KODU);
    QSet<int> gorulen;
    for (const TIslemKaydi& r : satirlar) {
        // Of a slip's rows only those with the paper's table code give lines, so money, account
        // and difference rows drop out. The set keeps a paper from giving two lines.
        if (r.TABLO_KODU != satirKodu || r.KAMBIYO_ID < 1 || gorulen.contains(r.KAMBIYO_ID)) continue;
        gorulen.insert(r.KAMBIYO_ID);
        TKambiyoKayitlari k;
        if (!KambiyoKaydiniOku(Db, nullptr, r.KAMBIYO_ID, k)) continue; // a document gone gives no line
        TBordroSatiri s = BelgeSatiri(k);
        s.DovizKuru = k.DOVIZ_KURU;
        s.AlindigiTarih = k.TARIH_ILK_ISLEM;
        s.EklemeZamani = r.EKLEMEZAMANI;
        // One of the two columns holds the signed difference and the other zero, so the sum
        // restores it: 0 + (-30) gives -30.
        s.KurFarki = r.KUR_FARKI_GELIR + r.KUR_FARKI_GIDER;
        s.KefilUnvan = k.KEFIL_UNVAN;
        s.KefilAdres = k.KEFIL_ADRES;
        s.KefilVergiTC = k.KEFIL_VERGITC;
        s.KefilTelefon = k.KEFIL_TELEFON;
        s.Mahkeme = k.MAHKEME;
        s.OdeyecekUnvan = k.ODEYECEK_UNVAN;
        s.OdeyecekAdres = k.ODEYECEK_ADRES;
        s.OdeyecekTelefon = k.ODEYECEK_TELEFON;
        s.OdeyecekVergiTC = k.ODEYECEK_VERGITC;
        B.Satirlar.push_back(s);
    }
    return true;
}

// ---- saving, removing, deleting --------------------------------------------------------------------

TBordroKaydi::TBordroKaydi(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, IYevmiyeServisi* Yevmiye)
    : fDb(Db), fSayac(Sayac), fZincir(Db, Sayac, Yevmiye) {}

TBordroKaydi::~TBordroKaydi() = default;

namespace {

// A message for each line whose document moved on after the slip.
QStringList SonrakiHareketler(fb::Database& Db, fb::Transaction* Tr, const TBordro& B) {
    // Goes through all lines instead of stopping at the first, so the user sees the full list at
    // once. Lines without a number are passed over.
    QStringList r;
    for (const TBordroSatiri& s : B.Satirlar)
        if (s.KayitNo >= 1 && !SonHareketMi(Db, Tr, B, s)) r << SonrakiHareketMesaji(s);
    return r;
}

// Takes a document off the slip: one the slip made goes with its agenda entry, another is put back
// as it was before the slip.
void BelgeyiCikar(fb::Database& Db, fb::Transaction& Tr, const TBordro& B, int KayitNo,
                  bool BordroSiliniyor) {
    // A created paper has no earlier state to return to, hence the deletion. For the others the
    // full record is read before the write, because the update sets all written columns; a paper
    // already gone needs nothing.
    if (Olusturan(B.IslemKodu)) {
        KambiyoSil(Db, Tr, KayitNo);
        AjandaKaydiniSil(Db, KayitNo, akKambiyo, &Tr);
        return;
    }
    TKambiyoKayitlari k;
    if (!KambiyoKaydiniOku(Db, &Tr, KayitNo, k)) return;
    GeriAl(B, k, BordroSiliniyor);
    KambiyoYaz(Db, Tr, k, false);
}

} // namespace

// On success B holds the slip's number, its new time stamp and the numbers of new papers; if an
// exception leaves Yaz, B is as it was before.
int TBordroKaydi::Kaydet(TBordro& B) {
    return Yaz(B, {}, false);
}

QString TBordroKaydi::CikarmaSorusu(const TBordro& B, int Satir) {
    // Uses at(), so an index out of range throws here, while SatiriCikar answers it with false.
    return B.Satirlar.at(size_t(Satir)).BelgeNo +
           QStringLiteral(" Nolu kambiyo evrağı çıkartılacaktır. Onaylıyormusunuz.");
}

// Changes nothing: it tells the caller whether a line may go, is refused, or needs the user's
// consent. The answer can be out of date by the time of the removal, so Yaz repeats the test
// inside the transaction.
TCikarmaDegerlendirmesi TBordroKaydi::CikarmaDegerlendir(const TBordro& B, int Satir) {
    const TBordroSatiri& s = B.Satirlar.at(size_t(Satir));
    TCikarmaDegerlendirmesi r;
    // A line or slip not stored yet can have no later movement, so the default result goes back at
    // once.
    if (s.KayitNo < 1 || B.IslemID < 1) return r;
    const bool alinan = Alinan(B.IslemKodu);
    if (Olusturan(B.IslemKodu)) {
        bool serbest;
        if (alinan) {
            serbest = SonHareketMi(fDb, nullptr, B, s);
        } else {
            OrtakIslemler::TSorguKapsami::TOkuma okuma(fDb);
            // An issued paper is judged by its row count: the issue slip's own row makes 1, and
            // any more belong to other slips.
            serbest = BelgeSatirSayisi(fDb, okuma.Tr, s.KayitNo, BelgeSatirKodu(B.IslemKodu)) <= 1;
        }
        if (!serbest) {
            r.Durum = TCikarmaDurumu::Reddedildi;
            r.Mesaj = alinan ? SonrakiHareketMesaji(s) : VerilenSilmeMesaji(B, s);
        }
        return r;
    }
    if (SonHareketMi(fDb, nullptr, B, s)) return r;
    const QString vade =
        s.Vadesi.isEmpty() ? QString() : s.Vadesi.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Only a received cheque on a slip that did not create it can be removed in spite of later
    // movements, after two questions. The consent reaches Yaz as RiskKabul; notes and issued
    // papers are refused.
    if (KambiyoTuru(B.IslemKodu) == ktAlinanCek) {
        r.Durum = TCikarmaDurumu::RiskSorusu;
        r.Mesaj =
            s.BelgeNo + QStringLiteral(" No'lu ") + vade +
            QStringLiteral(" Vadeli alınan çek bu işlemden sonra başka kayıtlarda kullanıldığı için çıkarma "
                           "işlemi yapılamaz. Riski bilerek yinede devam etmek istiyor musunuz?");
        r.Mesaj2 =
            s.BelgeNo + QStringLiteral(" No'lu ") + vade +
            QStringLiteral(" Vadeli alınan çek çıkartılırsa kayıtlarınızda uyuşmazlık olabilir. vazgeçmek "
                           "ister misiniz?");
    } else {
        r.Durum = TCikarmaDurumu::Reddedildi;
        r.Mesaj =
            s.BelgeNo + QStringLiteral(" Nolu kambiyo evrağı bu işlemden sonra başka kayıtlarda kullanıldığı "
                                       "için çıkarma işlemi yapılamaz.");
    }
    return r;
}

bool TBordroKaydi::SatiriCikar(TBordro& B, int Satir, bool RiskKabul) {
    if (Satir < 0 || size_t(Satir) >= B.Satirlar.size()) return false;
    const TBordroSatiri cikan = B.Satirlar[size_t(Satir)];
    if (B.IslemID < 1 || cikan.KayitNo < 1) {
        // Nothing stored of it yet.
        B.Satirlar.erase(B.Satirlar.begin() + Satir);
        return true;
    }
    if (B.Satirlar.size() == 1) return false; // the caller offers to delete the slip
    // Works on a copy, so a refused or failed save leaves the caller's slip with the line still on
    // it.
    TBordro yeni = B;
    yeni.Satirlar.erase(yeni.Satirlar.begin() + Satir);
    // The remaining lines are priced again, so the header total and the difference row no longer
    // contain the removed line.
    KurFarklariniHesapla(fDb, yeni);
    Yaz(yeni, {cikan}, RiskKabul);
    B = yeni;
    return true;
}

int TBordroKaydi::Yaz(TBordro& B, const std::vector<TBordroSatiri>& Cikarilanlar, bool RiskKabul) {
    // Everything happens on a copy that is assigned back at the end. The paper numbers handed out
    // below therefore do not show in the caller's slip after a failure, and the next try takes new
    // ones.
    TBordro b = B;
    const bool olusturan = Olusturan(b.IslemKodu);
    const bool alinan = Alinan(b.IslemKodu);
    // New documents take their numbers before the transaction: a number lost to a failed save is
    // only a gap.
    QSet<int> yeniler;
    if (olusturan) {
        int adet = 0;
        for (const TBordroSatiri& s : b.Satirlar)
            adet += s.KayitNo < 1;
        if (adet) {
            // One call reserves the whole run: with three new papers and a block starting at 501,
            // the lines get 501, 502 and 503 in their order.
            int sonraki = fSayac.YeniIDBlogu(SayacServisi::TSayacAlani::Kambiyo, adet);
            for (TBordroSatiri& s : b.Satirlar)
                if (s.KayitNo < 1) {
                    s.KayitNo = sonraki++;
                    yeniler.insert(s.KayitNo);
                }
        }
    }
    TBelgeKaydi belge;
    // Has to follow the numbering, as the rows copy each paper's number into KAMBIYO_ID.
    BelgeyiKur(b, belge);

    // A removed line is checked again under the slip's turn, with the slip's own rows still there.
    QSet<int> oncekiler; // the papers the stored slip already carried
    belge.EskiBelge = [&](fb::Transaction& Tr, int IslemID, TIslemListesiKaydi&, std::vector<TIslemKaydi>&) {
        // Assigned and not added to, so running the callback again leaves no trace of an earlier
        // run. If the set stays empty, all papers of a slip that takes stored ones are checked as
        // newly taken.
        oncekiler = BordrodakiBelgeler(fDb, Tr, IslemID, BelgeSatirKodu(b.IslemKodu));
        TBordro eski = b;
        eski.IslemID = IslemID;
        for (const TBordroSatiri& s : Cikarilanlar) {
            // Three cases: an issued paper may have no more than its issue row, a paper whose last
            // movement is this slip is free, and a later movement is let through only for a
            // received cheque with RiskKabul on a slip that did not create it.
            bool serbest = true;
            if (olusturan && !alinan)
                serbest = BelgeSatirSayisi(fDb, Tr, s.KayitNo, BelgeSatirKodu(b.IslemKodu)) <= 1;
            else if (!SonHareketMi(fDb, &Tr, eski, s))
                serbest = !olusturan && RiskKabul && KambiyoTuru(b.IslemKodu) == ktAlinanCek;
            if (!serbest)
                throw Exception(olusturan && !alinan ? VerilenSilmeMesaji(b, s) : SonrakiHareketMesaji(s));
        }
    };
    belge.IcAdimlar = [&](fb::Transaction& Tr, int IslemID) {
        // The document statements stay prepared from one document to the next, and between saves.
        TSorguKapsami::THavuzKapsami havuz(fHavuz);
        // A new slip's number is known only now; the steps below that work on b need it.
        b.IslemID = IslemID;
        // Removed papers are put back first, then the newly taken ones are locked and checked, and
        // only then is any remaining paper written. A paper in the wrong state thus stops the save
        // before the writing loop starts.
        for (const TBordroSatiri& s : Cikarilanlar)
            BelgeyiCikar(fDb, Tr, b, s.KayitNo, false);
        const TBordroHesaplari hesaplar{b.CariKod, b.BankaKod, b.AvukatKod};
        if (!olusturan)
            for (const TBordroSatiri& s : b.Satirlar)
                if (!oncekiler.contains(s.KayitNo)) AlinacakDurumdaMi(fDb, Tr, b, s);
        for (const TBordroSatiri& s : b.Satirlar) {
            TKambiyoKayitlari k;
            const bool yeni = yeniler.contains(s.KayitNo);
            if (!yeni && !KambiyoKaydiniOku(fDb, &Tr, s.KayitNo, k)) {
                if (!olusturan)
                    throw Exception(s.BelgeNo +
                                    QStringLiteral(" Nolu kambiyo evrağı bulunamadı. Başka bir kullanıcı "
                                                   "silmiş olabilir."));
                // A document deleted meanwhile is stored again under its number.
                KambiyoKaydiTemizle(k);
                k.ID = s.KayitNo;
                // State first, then the descriptive fields: KambiyoyaYaz also writes bank and
                // endorsee codes on issued papers, and its values are to win.
                DurumUygula(k, b.IslemKodu, b.AltTur, hesaplar, b.Tarih);
                KambiyoyaYaz(b, s, k, true);
                KambiyoYaz(fDb, Tr, k, true);
                continue;
            }
            if (yeni) {
                KambiyoKaydiTemizle(k);
                k.ID = s.KayitNo;
            }
            // Against the other slips: this save's own rows are the slip itself. A new slip has its
            // id by now, so a back-dated one does not override a later movement either.
            const bool son = yeni || KambiyoSonHareketi(fDb, &Tr, k.ID, IslemID, b.Tarih, true);
            // A paper with a later movement on another slip keeps the state that movement gave it.
            // The creating slip still writes its descriptive fields below, with son telling
            // KambiyoyaYaz to leave the stored difference alone.
            if (son) {
                DurumUygula(k, b.IslemKodu, b.AltTur, hesaplar, b.Tarih, s.KurFarki);
                if (olusturan) k.TARIH_SON_ISLEM = b.Tarih;
            }
            if (olusturan) KambiyoyaYaz(b, s, k, son);
            KambiyoYaz(fDb, Tr, k, yeni);
            if (olusturan) {
                // With the reminder on, the paper's agenda entry is written; with it off, an entry
                // from an earlier save is removed. Both use the save's transaction, so agenda and
                // paper change together.
                if (b.Hatirlatma)
                    KambiyoAjandaKaydiYaz(fDb, k.ID, k, b.HatirlatmaZamani, &Tr);
                else if (!yeni) // a new number has no entries yet
                    AjandaKaydiniSil(fDb, k.ID, akKambiyo, &Tr);
            }
        }
    };
    fZincir.BeklemeSuresiMs = BeklemeSuresiMs;
    // The callbacks hold references to b, belge and the local sets, so the writer has to run them
    // within this call and not keep them for later.
    const int id = fZincir.BelgeKaydet(belge);
    b.IslemID = id;
    // Without the new stamp the slip would look changed by someone else to a later step that
    // compares it, as NumaraDegistir does.
    b.OkunanSonKayit = belge.OkunanSonKayit;
    B = b;
    return id;
}

// A look ahead for the user, outside any transaction of the caller; Sil runs the same check again
// inside its own.
QStringList TBordroKaydi::SilmeEngelleri(const TBordro& B) {
    if (B.IslemID < 1) return {};
    return SonrakiHareketler(fDb, nullptr, B);
}

void TBordroKaydi::Sil(const TBordro& B, bool Kontrolsuz) {
    // The turn is taken before the loop and given back after it, so it is held over repeated
    // attempts.
    TKayitSirasi sira(fDb, BeklemeSuresiMs);
    if (B.IslemID >= 1) sira.BelgeSirasiAl(B.IslemID);
    const Currency toplam = SatirToplami(B);
    KayitDongusu(fDb, BeklemeSuresiMs, [&](fb::Transaction& tr) {
        // Checked inside the transaction and before any row goes. Kontrolsuz skips the check, and
        // the papers are then put back or deleted whatever happened to them later.
        if (!Kontrolsuz && B.IslemID >= 1) {
            const QStringList engeller = SonrakiHareketler(fDb, &tr, B);
            if (!engeller.isEmpty()) throw Exception(engeller.join(u'\n'));
        }
        if (B.IslemID >= 1) fZincir.BelgeKayitlariniSil(tr, B.IslemID);
        for (const TBordroSatiri& s : B.Satirlar)
            if (s.KayitNo >= 1) BelgeyiCikar(fDb, tr, B, s.KayitNo, true);
        // Written in the same transaction, so a delete that is rolled back leaves no log entry.
        // The total was summed before the loop from the slip in memory.
        LogYaz(fDb, tr, ltSilindi, uint8_t(B.IslemKodu), B.Aciklama, B.IslemID, B.Tarih, B.BelgeNo,
               Kurus(toplam));
    });
    sira.Birak();
}

int TBordroKaydi::NumaraDegistir(TBordro& B) {
    if (B.IslemID < 1) throw Exception(QStringLiteral("Önce kayıt işlemini yapınız"));
    const int eski = B.IslemID;
    TKayitSirasi sira(fDb, BeklemeSuresiMs);
    sira.BelgeSirasiAl(eski);
    // Taken once, outside the loop, so repeated attempts use the same number; if the change fails
    // in the end, the number is simply a gap.
    const int yeni = fSayac.Yeni_Islem_ID();
    const auto komut = [&](fb::Transaction& Tr, const QString& Sql) {
        TSorguKapsami q(fDb, &Tr, Sql);
        q.St().ParamByName(QStringLiteral("YENI"))->SetAsInteger(yeni);
        q.St().ParamByName(QStringLiteral("ESKI"))->SetAsInteger(eski);
        // Only some of the statements filter by kind, so KOD is bound only where the text contains
        // it.
        if (Sql.contains(QLatin1String(":KOD")))
            q.St().ParamByName(QStringLiteral("KOD"))->SetAsInteger(B.IslemKodu);
        q.Calistir();
        q.Bitir();
    };
    const Currency toplam = SatirToplami(B);
    KayitDongusu(fDb, BeklemeSuresiMs, [&](fb::Transaction& tr) {
        // The header held first: a save elsewhere waits for this change or finds it made.
        TSorguKapsami kilit(fDb, &tr,
                            QStringLiteral("SELECT SON_OLUSTURMA FROM ISLEMLISTE WHERE ISLEM_ID = :ESKI "
                                           "AND ISLEM_KODU = :KOD WITH LOCK"));
        kilit.St().ParamByName(QStringLiteral("ESKI"))->SetAsInteger(eski);
        kilit.St().ParamByName(QStringLiteral("KOD"))->SetAsInteger(B.IslemKodu);
        kilit.Calistir();
        const bool var = !kilit.St().Eof();
        const TDateTime son = var ? AlanOkuma::Zaman(kilit.St().Fields(0)) : TDateTime();
        kilit.Bitir();
        // TDateTime counts days, so 0.5 / 86400000 is half a millisecond: rounding noise passes, a
        // stamp 1 ms apart is refused. A slip without a stamp skips the comparison, but a missing
        // header is always refused.
        if (!var ||
            (B.OkunanSonKayit && std::abs(double(son) - double(*B.OkunanSonKayit)) >= 0.5 / 86400000.0))
            throw EBelgeDegistirilmis(BelgeDegistirilmisMesaji());
        // Header, rows, vouchers, log and files change in one transaction, so no reader of
        // committed data sees a slip whose parts stand under two numbers. A new table keyed by
        // ISLEM_ID needs its statement here.
        komut(tr, QStringLiteral("UPDATE ISLEMLISTE SET ISLEM_ID = :YENI WHERE ISLEM_ID = :ESKI"));
        komut(tr, QStringLiteral("UPDATE ISLEMLER SET ISLEM_ID = :YENI WHERE ISLEM_ID = :ESKI"));
        komut(tr, QStringLiteral("UPDATE MUHFISLISTE SET ISLEM_ID = :YENI WHERE ISLEM_ID = :ESKI"));
        komut(tr, QStringLiteral("UPDATE MUHFISI SET ISLEM_ID = :YENI WHERE ISLEM_ID = :ESKI"));
        komut(tr,
              QStringLiteral("UPDATE LOG SET ISLEM_ID = :YENI WHERE ISLEM_ID = :ESKI AND BELGE_TIPI = :KOD"));
        // The slip's own files; an entry slip's files share their key with a cheque of the
        // same number, whose files stay where they are.
        komut(tr, QStringLiteral("UPDATE DOSYALAR SET ISLEM_ID = :YENI WHERE ISLEM_ID = :ESKI AND "
                                 "ISLEM_TURU = :KOD AND NOT (ISLEM_TURU = 25 AND EXISTS (SELECT 1 FROM "
                                 "KAMBIYO WHERE KAMBIYO.ID = :ESKI))"));
        // Logged under the new number, with both in the text: "Kayıt No 500 -> 812".
        LogYaz(fDb, tr, ltDegisti, uint8_t(B.IslemKodu),
               QStringLiteral("Kayıt No %1 -> %2").arg(eski).arg(yeni), yeni, B.Tarih, B.BelgeNo,
               Kurus(toplam));
    });
    sira.Birak();
    // Set only after the commit, so an exception leaves the caller's slip with the number still
    // stored.
    B.IslemID = yeni;
    return yeni;
}

// ---- picking documents -------------------------------------------------------------------------------

TSecimSorgusu SecimSorgusu(int OrjinalBelge, int DovizCinsi, int SonDurumu, int KambiyoTuru,
                           const QString& AlinanCari, const QString& CiroCari, const QString& Banka,
                           const QString& IadeKod, int Durum2) {
    // In this function KambiyoTuru is the parameter, which hides the function of the same name.
    // The conditions and the parameter list grow together; since binding goes by name, their order
    // does not matter.
    TSecimSorgusu r;
    QStringList k{QStringLiteral("KAMBIYO_TURU = :pKambiyoTuru1")};
    r.Parametreler << qMakePair(QStringLiteral("pKambiyoTuru1"), QVariant(KambiyoTuru));
    // A negative Durum2 means there is no second state. Zero is taken as a real state, so it
    // cannot serve as the empty value.
    if (Durum2 < 0) {
        k << QStringLiteral("SONDURUM = :pSonDurum1");
    } else {
        k << QStringLiteral("((SONDURUM = :pSonDurum1) OR (SONDURUM = :pSonDurum2))");
        r.Parametreler << qMakePair(QStringLiteral("pSonDurum2"), QVariant(Durum2));
    }
    r.Parametreler << qMakePair(QStringLiteral("pSonDurum1"), QVariant(SonDurumu));
    const auto kod = [&](const QString& Deger, const char* Sutun, const char* Ad) {
        // An empty code drops the condition, which widens the list: without a bank code, papers of
        // all banks are offered.
        if (Deger.isEmpty()) return;
        k << QStringLiteral("%1 = :%2").arg(QLatin1String(Sutun), QLatin1String(Ad));
        r.Parametreler << qMakePair(QString::fromLatin1(Ad), QVariant(Deger));
    };
    kod(AlinanCari, "CARI_KOD", "pCariKod1");
    kod(CiroCari, "CIRO_KOD", "pCiroKod1");
    kod(Banka, "BANKA_KOD", "pBankaKod1");
    kod(IadeKod, "IADE_KOD", "pIadeKod1");
    k << QStringLiteral("ORJINAL_BELGE = :ORJINAL_BELGE") << QStringLiteral("DOVIZ_CINSI = :DOVIZ_CINSI");
    // For a local slip the currency is forced to 0 whatever DovizCinsi holds, so the list shows
    // only papers stored with currency 0.
    r.Parametreler << qMakePair(QStringLiteral("ORJINAL_BELGE"), QVariant(OrjinalBelge))
                   << qMakePair(QStringLiteral("DOVIZ_CINSI"), QVariant(OrjinalBelge == 1 ? DovizCinsi : 0));
    r.Sql = QStringLiteral("SELECT * FROM KAMBIYO WHERE ") + k.join(QStringLiteral(" AND ")) +
            QStringLiteral(" ORDER BY VADESI");
    return r;
}

void SorguyuBagla(fb::Statement& St, const TSecimSorgusu& Sorgu) {
    // The variant's type picks the setter, and whatever is neither int nor QDate goes in as text.
    // A parameter of a new type, such as an amount, needs its own branch.
    for (const auto& [ad, deger] : Sorgu.Parametreler) {
        if (deger.typeId() == QMetaType::Int)
            St.ParamByName(ad)->SetAsInteger(deger.toInt());
        else if (deger.typeId() == QMetaType::QDate)
            St.ParamByName(ad)->SetAsDate(TDateTime::fromQDate(deger.toDate()));
        else
            St.ParamByName(ad)->SetAsString(deger.toString());
    }
}

void SorguSatirlariniOku(fb::Database& Db, const TSecimSorgusu& Sorgu,
                         const std::function<void(fb::Statement&)>& Satir) {
    OrtakIslemler::SatirlariOku(
        Db, Sorgu.Sql, [&Sorgu](fb::Statement& St) { SorguyuBagla(St, Sorgu); }, Satir);
}

std::optional<TSecimSorgusu> BordroSecimSorgusu(const TBordro& B) {
    // The same entry gives the state that AlinacakDurumdaMi demands at the save, so the picker
    // offers what the save will accept. A kind that takes no stored paper gives no query.
    const std::optional<TAlinanDurum> d = AlinanDurum(B.IslemKodu, B.AltTur);
    if (!d) return std::nullopt;
    QString cari, ciro, banka;
    // At most one of the three codes is filled, depending on where a paper in that state keeps its
    // holder; the empty ones add no condition.
    switch (d->Suzgec) {
    case THesapSuzgeci::Yok:
        break;
    case THesapSuzgeci::CariKod:
        cari = B.CariKod;
        break;
    case THesapSuzgeci::CiroKodCari:
        ciro = B.CariKod;
        break;
    case THesapSuzgeci::CiroKodAvukat:
        ciro = B.AvukatKod;
        break;
    case THesapSuzgeci::BankaKod:
        banka = B.BankaKod;
        break;
    }
    return SecimSorgusu(B.OrjinalDoviz, B.DovizCinsi, d->Durum, KambiyoTuru(B.IslemKodu), cari, ciro, banka,
                        {});
}

// ---- serial entry -----------------------------------------------------------------------------------

std::vector<TSeriSatiri> SeriOlustur(const QString& IlkNo, TDateTime IlkVade, TPeriyod Periyod, int GunSayisi,
                                     int Adet) {
    std::vector<TSeriSatiri> r;
    // No period gives an empty list, not a single entry, and so does an Adet below 1.
    if (Periyod == TPeriyod::Yok) return r;
    TDateTime d = IlkVade;
    for (int i = 1; i <= Adet; ++i) {
        // Numbers are counted from the first one, by 0, 1, 2 and so on, while each date is stepped
        // from the date before it. With Gunluk and 30 days, three entries fall due on the first
        // date and 30 and 60 days after it; a day shortened by one step stays so for the later
        // ones.
        r.push_back({i, i == 1 ? IlkNo : Donusumler::BelgeNoArttir(IlkNo, i - 1), d});
        switch (Periyod) {
        case TPeriyod::Aylik:
            d = Donusumler::TarihEkle(Donusumler::TarihEkleAy, 1, d);
            break;
        case TPeriyod::Gunluk:
            d = Donusumler::TarihEkle(Donusumler::TarihEkleGun, GunSayisi, d);
            break;
        case TPeriyod::Yillik:
            d = Donusumler::TarihEkle(Donusumler::TarihEkleYil, 1, d);
            break;
        case TPeriyod::Yok:
            break;
        }
    }
    return r;
}

} // namespace KambiyoBordrosu
