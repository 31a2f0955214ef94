/*
 * Turns mailbox requests into SOAP calls to Uyumsoft or DigitalPlanet and brings both services'
 * answers into the same records and state texts. The list, detail, text, state, answer and resend
 * calls hand lambdas to TEntegrasyon::Calistir and return its TBasitSonuc, while the taxpayer and
 * customs queries run through Baglantili, so their exceptions reach the caller. Inside a lambda
 * the order is fixed: build the request under the operation's name, send it, read the success
 * flag, and only then read data. An Uyumsoft list yields partial records, which
 * UyumsoftFaturaAyrintisi completes one by one through their UUID. Nothing is remembered here
 * between calls; the connection belongs to TEntegrasyon, and Baglan tells whether a call opens and
 * closes it itself.
 */
#include "einvoice/integration/EFaturaKutusu.h"

#include "core/lib/Donusumler.h"

namespace EFaturaKutusu {

using namespace EntegratorBaglantisi;
using Entegrator_eFatura_DigitalPlanet::IntegrationServiceSoap;

namespace {

// Decodes as UTF-8, so literals with Turkish letters survive as well as plain member names.
const QString S(const char* s) {
    return QString::fromUtf8(s);
}

// The date as the service's dateTime text (midnight of that day).
QString GunMetni(TDateTime t) {
    return t.toQDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00");
}

// Reads only the first 19 characters, so fractions and a zone offset are cut off and the clock
// time is kept as written, without conversion: "2024-03-05T14:30:00.123Z" becomes 5 March 2024
// 14:30:00. If that does not parse, the first ten characters are tried as a date at midnight.
// Empty or unreadable text gives a default TDateTime, not an error.
TDateTime TarihOku(const QString& Metin) {
    if (Metin.isEmpty()) return TDateTime();
    QDateTime d = QDateTime::fromString(Metin.left(19), Qt::ISODate);
    if (!d.isValid()) d = QDateTime(QDate::fromString(Metin.left(10), Qt::ISODate), QTime(0, 0));
    return d.isValid() ? TDateTime::fromQDateTime(d) : TDateTime();
}

// The time becomes a fraction of a day, as TDateTime stores it: "06:00:00" is 21600000 ms /
// 86400000 = 0.25. Characters after the eighth are ignored.
TDateTime SaatOku(const QString& Metin) {
    const QTime t = QTime::fromString(Metin.left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? TDateTime(t.msecsSinceStartOfDay() / 86400000.0) : TDateTime();
}

// Connects and disconnects around the work without catching its errors (the queries' errors
// reach the calling command).
template <class F> void Baglantili(TEntegrasyon& e, bool Baglan, F is) {
    // A non-empty text from GonderimEngeli forbids the work, so it is thrown before a connection
    // is opened.
    if (const QString engel = e.GonderimEngeli(); !engel.isEmpty()) throw Exception(engel);
    if (Baglan) e.EntegratoreBaglan();
    // Connecting stands before the try: if it throws, no disconnect follows. From here on, each
    // way out closes the connection, but only when this call opened it; with Baglan false the
    // caller's connection stays open.
    try {
        // UyumsoftIstek dereferences both pointers, so a call with Baglan false and no open
        // session has to stop here with a readable error.
        if (e.Ayarlar().ENTEGRATOR == EntegratorUyumsoft && (!e.Uyumsoft() || !e.UyumsoftKullanici()))
            throw soap::SoapError(soap::SoapError::Usage, QStringLiteral("Uyumsoft bağlantısı açık değil."));
        is();
    } catch (...) {
        if (Baglan) e.EntegratorBaglantisiniKes(0);
        throw;
    }
    if (Baglan) e.EntegratorBaglantisiniKes(0);
}

// Precondition: the Uyumsoft connection is open and its user is set, since both are dereferenced
// here.
soap::ObjectPtr UyumsoftIstek(TEntegrasyon& e, const QString& Islem) {
    return e.Uyumsoft()->Istek(Islem, *e.UyumsoftKullanici());
}

// Must run before any data of the answer is read, because callers decide by r.Basarili whether to
// go on. The message is copied only on a refusal, so a success leaves HataMesaji as it was. The
// strings are the answer's member names and have to keep this spelling.
void UyumsoftSonucu(const soap::Object& c, TBasitSonuc& r) {
    r.Basarili = c.flag(S("IsSucceded"));
    if (!r.Basarili) r.HataMesaji = c.text(S("Message_"));
}

// A one-item list of the invoice ids of a request.
soap::ObjectPtr UyumsoftKimlikIstegi(TEntegrasyon& e, const QString& Islem, const QString& UUID) {
    auto istek = UyumsoftIstek(e, Islem);
    istek->addItem(S("invoiceIds"), UUID);
    return istek;
}

// Accepts null for an absent amount element and gives an empty text for it.
QString TutarMetni(const soap::Object* o) {
    return o ? o->text(S("Value")) : QString();
}

} // namespace

// The state is the index into the table, so the texts must stay in the order of
// TEFaturaGonderimDurumu: 5 gives "Onaylandı", and efgdTanimsiz (-1) is caught by the range check.
// A state added at the end needs both a text here and a new upper bound. SonDurumMu compares
// against these texts, so changing one also changes which existing texts it recognises.
QString GonderimDurumuMetni(int Durum) {
    static const char* const metinler[] = {
        "Taslak",           "İptal Edildi",  "Kuyrukta",      "İşlemde",
        "Gib'e Gönderildi", "Onaylandı",     "Onay Bekliyor", "Reddedildi",
        "İade Edildi",      "E-Arşiv İptal", "Hata",          "Sisteme Kaydedildi"};
    if (Durum < 0 || Durum > efgdSistemeKaydedildi) return {};
    return QString::fromUtf8(metinler[Durum]).left(150);
}

// Works by a fixed offset, since the two enumerations run in the same order from Draft to Error:
// usDraft 2 becomes 0, usApproved 7 becomes efgdOnaylandi 5, usError 12 becomes efgdHata 10.
// Inserting a value in the middle of either one would shift the later states.
// efgdSistemeKaydedildi (11) never comes out of this function.
int UyumsoftDurumuCevir(int UyumsoftDurumu) {
    if (UyumsoftDurumu < usDraft || UyumsoftDurumu > usError) return efgdTanimsiz;
    return UyumsoftDurumu - 2;
}

// Several codes fall onto one state, so the code cannot be recovered from the result. Single codes
// are settled by the switch; the rest reach the range check below it.
int DigitalPlanetDurumuCevir(int Kod) {
    switch (Kod) {
    case 0:
    case 12:
    case 14:
    case 16:
    case 18:
    case 20:
    case 22:
    case 34:
    case 38:
    case 40:
    case 44:
    case 9999:
        return efgdHata;
    case 19:
    case 23:
    case 33:
    case 99:
        return efgdIslemde;
    case 24:
        return efgdSistemeKaydedildi;
    case 25:
    case 41:
    case 9100:
        return efgdOnayBekliyor;
    case 42:
    case 9988:
        return efgdReddedildi;
    case 54:
        return efgdGibeGonderildi;
    case 9101:
    case 9987:
        return efgdOnaylandi;
    default:
        break;
    }
    // Both ranges include their ends: 26 and 31 are errors, while 25 was already taken as waiting
    // for approval and 32 ends up without a state.
    if ((Kod >= 26 && Kod <= 31) || (Kod >= 999 && Kod <= 2006)) return efgdHata;
    return efgdTanimsiz;
}

// Works on the text because that is the form in which a state is stored. Surrounding blanks are
// ignored, but case and spelling must match exactly. "Hata" and the empty text give false, so such
// an invoice still counts as able to change.
bool SonDurumMu(const QString& Metin) {
    const QString m = Metin.trimmed();
    for (int d : {efgdIptalEdildi, efgdOnaylandi, efgdEArsivIptal, efgdIadeEdildi, efgdReddedildi})
        if (m == GonderimDurumuMetni(d)) return true;
    return false;
}

// Fetches a single page; the caller advances SayfaNo and can stop by ToplamSayfa. On a refusal, or
// a success without a Value, Kalemler is empty and ToplamSayfa stays 0, so Sonuc is needed to tell
// the two apart.
TListeSayfasi UyumsoftListeSayfasi(TEntegrasyon& e, TKutu Kutu, int UyumsoftDurumu, int SayfaNo,
                                   TDateTime Baslangic, TDateTime Bitis, bool Baglan) {
    TListeSayfasi s;
    const bool gelen = Kutu == TKutu::Gelen;
    const QString islem = gelen ? S("GetInboxInvoiceList") : S("GetOutboxInvoiceList");
    // Becomes true only once Cagir has returned. If the call throws, it stays false, which is how
    // Ulasilamadi separates a missing answer from a refusal.
    bool cevap = false;
    s.Sonuc = e.Calistir(
        Baglan,
        [&](TBasitSonuc& r) {
            auto istek = UyumsoftIstek(e, islem);
            soap::Object& q = istek->make(S("query"), e.Uyumsoft()->tipler());
            // Sent and e-archive invoices come from the same operation and are told apart only by
            // Scenario; the inbox request has no Scenario and carries OnlyNewestInvoices instead.
            if (gelen)
                q.setFlag(S("OnlyNewestInvoices"), false);
            else
                q.setEnum(S("Scenario"), Kutu == TKutu::EArsiv ? S("eArchive") : S("eInvoice"));
            q.setNumber(S("PageSize"), UyumsoftSayfaBoyu).setNumber(S("PageIndex"), SayfaNo);
            q.setOrdinal(S("Status"), UyumsoftDurumu);
            // An open bound is not sent. The inbox is asked up to the day after the range's end.
            if (Donusumler::TarihDoluMu(Baslangic)) q.set(S("ExecutionStartDate"), GunMetni(Baslangic));
            // For a range ending on 10 March 2024 the inbox bound is sent as 2024-03-11T00:00:00
            // and that of the other boxes as 2024-03-10T00:00:00, because GunMetni drops the time
            // of day.
            if (Donusumler::TarihDoluMu(Bitis))
                q.set(S("ExecutionEndDate"), GunMetni(gelen ? TDateTime(Bitis.value + 1) : Bitis));
            soap::ObjectPtr c = e.Uyumsoft()->Cagir(islem, *istek);
            cevap = true;
            UyumsoftSonucu(*c, r);
            if (!r.Basarili) return;
            const soap::Object* v = c->child(S("Value"));
            if (!v) return;
            s.ToplamSayfa = int(v->number(S("TotalPages")));
            for (const soap::Value& k : v->items(S("Items"))) {
                // An item need not hold an object, so this check has to come before the
                // dereference.
                if (!k.Obj) continue;
                const soap::Object& o = *k.Obj;
                TFaturaKaydi f;
                // This identifier is what UyumsoftFaturaAyrintisi later sends as invoiceId. The
                // list fills no number, profile, type or time; those fields stay empty until the
                // details are read.
                f.UUID = o.text(S("DocumentId")).trimmed();
                f.KarsiTarafTCVergiNo = o.text(S("TargetTcknVkn"));
                f.KarsiTarafUnvan = o.text(S("TargetTitle"));
                f.Durum = UyumsoftDurumuCevir(o.ordinal(S("Status")));
                // The payable amount stands until the invoice's own total is read; the tax-exclusive
                // one only when the list gives no other.
                const QString odenecek = o.text(S("PayableAmount")).trimmed();
                // The choice goes by emptiness, not by whether the text parses: a filled
                // PayableAmount that cannot be read gives a default Currency, and
                // TaxExclusiveAmount is not tried.
                f.Tutar = Currency::tryParse(odenecek.isEmpty() ? o.text(S("TaxExclusiveAmount")).trimmed()
                                                                : odenecek)
                              .value_or(Currency());
                f.ParaBirimi = o.text(S("DocumentCurrencyCode"));
                f.Tarih = TarihOku(o.text(S("CreateDateUtc")));
                s.Kalemler.push_back(f);
            }
        },
        {}, ListeBaglantiHatasi);
    // A refusal sets cevap and leaves Ulasilamadi false; a failure before or during the call
    // leaves cevap false and sets it.
    s.Ulasilamadi = !s.Sonuc.Basarili && !cevap;
    return s;
}

// Completes a record in place, so f.UUID must be filled beforehand. E-archive invoices are read
// with the outbox operation. On a refusal, or an answer without an invoice, the record is left as
// it came.
TBasitSonuc UyumsoftFaturaAyrintisi(TEntegrasyon& e, TKutu Kutu, TFaturaKaydi& f, bool Baglan) {
    const QString islem = Kutu == TKutu::Gelen ? S("GetInboxInvoice") : S("GetOutboxInvoice");
    return e.Calistir(
        Baglan,
        [&](TBasitSonuc& r) {
            auto istek = UyumsoftIstek(e, islem);
            istek->set(S("invoiceId"), f.UUID);
            soap::ObjectPtr c = e.Uyumsoft()->Cagir(islem, *istek);
            UyumsoftSonucu(*c, r);
            if (!r.Basarili) return;
            const soap::Object* fatura = c->path(S("Value/Invoice"));
            if (!fatura) return;
            // Reads a member nested one level down and gives an empty text when the outer element
            // is absent. Dates and times lie under "Text", identifiers and codes under "Value".
            const auto metin = [&](const char* Uye, const char* Alt) {
                const soap::Object* o = fatura->child(S(Uye));
                return o ? o->text(S(Alt)).trimmed() : QString();
            };
            // An empty issue date keeps the date taken from the list's CreateDateUtc.
            if (const QString t = metin("IssueDate", "Text"); !t.isEmpty()) f.Tarih = TarihOku(t);
            f.Saat = SaatOku(metin("IssueTime", "Text"));
            f.FaturaNo = metin("ID", "Value");
            f.FaturaProfili = metin("ProfileID", "Value");
            f.FaturaTipi = metin("InvoiceTypeCode", "Value");
            f.ParaBirimi = metin("DocumentCurrencyCode", "Value");
            // The total is replaced only when the tax-inclusive amount exists and parses;
            // otherwise the amount from the list stands.
            if (const soap::Object* t = fatura->path(S("LegalMonetaryTotal/TaxInclusiveAmount")))
                if (auto v = Currency::tryParse(TutarMetni(t).trimmed())) f.Tutar = *v;
        },
        {}, QStringLiteral("%1 numaralı Fatura entegratörden indirilemedi.").arg(f.UUID));
}

// Only the DigitalPlanet lambda is supplied; the Uyumsoft place is left empty. Kalemler is cleared
// first, so a failed call cannot leave an earlier list looking like the new one. Tumu matters for
// the inbox alone, and the other boxes ignore it.
TBasitSonuc DigitalPlanetListesi(TEntegrasyon& e, TKutu Kutu, bool Tumu, TDateTime Baslangic, TDateTime Bitis,
                                 std::vector<TFaturaKaydi>& Kalemler, bool Baglan) {
    Kalemler.clear();
    return e.Calistir(Baglan, {}, [&](TBasitSonuc& r) {
        QString islem;
        switch (Kutu) {
        case TKutu::Giden:
            islem = S("GetAvailableSentInvoicesByIssueDate");
            break;
        case TKutu::EArsiv:
            islem = S("GetEArchiveInvoicesWithDate");
            break;
        case TKutu::Gelen:
            islem = Tumu ? S("GetAvailableInvoices") : S("GetAvailableInvoicesByDate");
            break;
        }
        auto istek = e.DigitalPlanet().Istek(islem, e.DigitalPlanetKullanici().Token);
        // The e-archive request is the one that goes without the company code.
        if (Kutu != TKutu::EArsiv) istek->set(S("CorporateCode"), e.DigitalPlanetKullanici().FirmaKisaKodu);
        // Whenever dates are sent, both are, with no check for an open bound as in the Uyumsoft
        // list. The caller must therefore give a real range unless it asks for the whole inbox.
        if (!(Kutu == TKutu::Gelen && Tumu)) {
            istek->set(S("StartDate"), GunMetni(Baslangic));
            istek->set(S("EndDate"), GunMetni(Bitis));
        }
        soap::ObjectPtr c = e.DigitalPlanet().Cagir(islem, *istek);
        r.Basarili = IntegrationServiceSoap::Basarili(*c, &r.HataMesaji);
        if (!r.Basarili) return;
        for (const soap::Value& k : c->items(S("Invoices"))) {
            if (!k.Obj) continue;
            const soap::Object& o = *k.Obj;
            TFaturaKaydi f;
            f.UUID = o.text(S("UUID")).trimmed();
            f.FaturaNo = o.text(S("InvoiceId")).trimmed();
            f.KarsiTarafTCVergiNo = o.text(S("Receivertaxid"));
            f.Tarih = TarihOku(o.text(S("Issuedate")));
            // The time arrives as a full date and time, so the 11 characters of the date and its
            // separator are skipped: "2024-03-05T14:30:00" leaves "14:30:00".
            f.Saat = SaatOku(o.text(S("Issuetime")).mid(11));
            f.KarsiTarafUnvan = o.text(S("Partyname"));
            f.FaturaProfili = o.text(S("Profileid"));
            f.FaturaTipi = o.text(S("Invoicetypecode"));
            f.ParaBirimi = o.text(S("DocumentCurrency"));
            // The payable amount, "." as the decimal separator.
            f.Tutar = Donusumler::MetniParayaCevir(o.text(S("Payableamount")).trimmed(), u'.');
            f.Durum = DigitalPlanetDurumuCevir(int(o.number(S("StatusCode"))));
            Kalemler.push_back(f);
        }
    });
}

// Yapi is used only for Uyumsoft, where 3 means the inbox and any other value the outbox; EArsiv
// is used only for DigitalPlanet. Metin is emptied first and filled only on success. A successful
// Uyumsoft answer without a Value still leaves it empty, so Basarili alone does not prove that
// there is a text.
TBasitSonuc FaturaXMLVerisiIndir(TEntegrasyon& e, const QString& UUID, int Yapi, QString& Metin, bool EArsiv,
                                 bool Baglan) {
    Metin.clear();
    const QString uyumsoftHatasi =
        QStringLiteral("%1 numaralı Fatura xml dosyası entegratörden indirilemedi.");
    if (e.Ayarlar().ENTEGRATOR == EntegratorUyumsoft) {
        return e.Calistir(
            Baglan,
            [&](TBasitSonuc& r) {
                const QString islem = Yapi == 3 ? S("GetInboxInvoiceData") : S("GetOutboxInvoiceData");
                auto istek = UyumsoftIstek(e, islem);
                istek->set(S("invoiceId"), UUID);
                soap::ObjectPtr c = e.Uyumsoft()->Cagir(islem, *istek);
                UyumsoftSonucu(*c, r);
                if (r.Basarili)
                    if (const soap::Object* v = c->child(S("Value")))
                        Metin = QString::fromUtf8(v->bytes(S("Data")));
            },
            {}, uyumsoftHatasi.arg(UUID));
    }
    return e.Calistir(Baglan, {}, [&](TBasitSonuc& r) {
        soap::ObjectPtr istek;
        QString islem;
        // The e-archive operation can look up by different keys and deliver different formats, so
        // the request names both: the key is a UUID and the file wanted is UBL. The ordinary
        // operation takes just the UUID.
        if (EArsiv) {
            islem = S("GetEArchiveInvoice");
            istek = e.DigitalPlanet().Istek(islem, e.DigitalPlanetKullanici().Token);
            istek->set(S("Value"), UUID).set(S("ValueType"), S("UUID")).set(S("FileType"), S("UBL"));
        } else {
            islem = S("GetInvoice");
            istek = e.DigitalPlanet().Istek(islem, e.DigitalPlanetKullanici().Token);
            istek->set(S("UUID"), UUID);
        }
        soap::ObjectPtr c = e.DigitalPlanet().Cagir(islem, *istek);
        r.Basarili = IntegrationServiceSoap::Basarili(*c, &r.HataMesaji);
        if (r.Basarili) Metin = QString::fromUtf8(c->bytes(S("ReturnValue")));
    });
}

// Giden picks the Uyumsoft operation; DigitalPlanet has one query for both directions. On success
// Sonuc holds a text, not a state number.
TBasitSonuc FaturaDurumuSorgula(TEntegrasyon& e, bool Giden, const QString& UUID, bool Baglan) {
    return e.Calistir(
        Baglan,
        [&](TBasitSonuc& r) {
            const QString islem = Giden ? S("QueryOutboxInvoiceStatus") : S("QueryInboxInvoiceStatus");
            soap::ObjectPtr c = e.Uyumsoft()->Cagir(islem, *UyumsoftKimlikIstegi(e, islem, UUID));
            UyumsoftSonucu(*c, r);
            if (!r.Basarili) return;
            // The ordinal passes through both conversions: 7 becomes efgdOnaylandi 5 and then
            // "Onaylandı". An ordinal without a state, such as usNotSend, gives an empty text.
            const auto& v = c->items(S("Value"));
            // An answer without an item gives the empty state.
            r.Sonuc =
                Variant(v.empty() || !v.front().Obj
                            ? QString()
                            : GonderimDurumuMetni(UyumsoftDurumuCevir(v.front().Obj->ordinal(S("Status")))));
        },
        [&](TBasitSonuc& r) {
            auto istek = e.DigitalPlanet().Istek(S("CheckInvoiceState"), e.DigitalPlanetKullanici().Token);
            istek->set(S("UUID"), UUID);
            soap::ObjectPtr c = e.DigitalPlanet().Cagir(S("CheckInvoiceState"), *istek);
            r.Basarili = IntegrationServiceSoap::Basarili(*c, &r.HataMesaji);
            // The service's own description is taken, cut to 150 characters, without going through
            // DigitalPlanetDurumuCevir, so it is not limited to the texts of GonderimDurumuMetni.
            if (r.Basarili) r.Sonuc = Variant(c->text(S("StatusDescription")).left(150));
        },
        BaglantiHatasi, OturumReddedildi);
}

// Uyumsoft has one operation with the decision as a field, DigitalPlanet a separate operation for
// each decision. Sebep is sent only with a rejection and ignored on acceptance.
TBasitSonuc EFaturaCevapla(TEntegrasyon& e, const QString& UUID, bool Kabul, const QString& Sebep,
                           bool Baglan) {
    return e.Calistir(
        Baglan,
        [&](TBasitSonuc& r) {
            auto istek = UyumsoftIstek(e, S("SendDocumentResponse"));
            auto cevap =
                std::make_unique<soap::Object>(e.Uyumsoft()->tipler().Get(S("DocumentResponseInfo")));
            cevap->set(S("InvoiceId"), UUID);
            cevap->setEnum(S("ResponseStatus"), Kabul ? S("Approved") : S("Declined"));
            if (!Kabul) cevap->set(S("Reason"), Sebep);
            // Ownership of the response passes to the request here, so its fields must all be set
            // before this line and cevap must not be used after it.
            istek->addItem(S("responses"), std::move(cevap));
            UyumsoftSonucu(*e.Uyumsoft()->Cagir(S("SendDocumentResponse"), *istek), r);
        },
        [&](TBasitSonuc& r) {
            const QString islem = Kabul ? S("AcceptInvoice") : S("RejectInvoice");
            auto istek = e.DigitalPlanet().Istek(islem, e.DigitalPlanetKullanici().Token);
            istek->set(S("UUID"), UUID);
            if (!Kabul) istek->set(S("Description"), Sebep);
            r.Basarili =
                IntegrationServiceSoap::Basarili(*e.DigitalPlanet().Cagir(islem, *istek), &r.HataMesaji);
        },
        BaglantiHatasi, OturumReddedildi);
}

// Only the DigitalPlanet branch copies a UUID and an invoice number from the answer into the
// result; the Uyumsoft branch sets just the success flag and the message.
TBasitSonuc EFaturaYenidenGonder(TEntegrasyon& e, const QString& UUID, bool Baglan) {
    return e.Calistir(
        Baglan,
        [&](TBasitSonuc& r) {
            UyumsoftSonucu(*e.Uyumsoft()->Cagir(S("RetrySendInvoices"),
                                                *UyumsoftKimlikIstegi(e, S("RetrySendInvoices"), UUID)),
                           r);
        },
        [&](TBasitSonuc& r) {
            auto istek = e.DigitalPlanet().Istek(S("ReSendInvoice"), e.DigitalPlanetKullanici().Token);
            istek->set(S("UUID"), UUID);
            soap::ObjectPtr c = e.DigitalPlanet().Cagir(S("ReSendInvoice"), *istek);
            r.Basarili = IntegrationServiceSoap::Basarili(*c, &r.HataMesaji);
            if (!r.Basarili) return;
            r.UUID = c->text(S("UUID"));
            r.InvoiceID = c->text(S("InvoiceId"));
        });
}

void AliciKutulariniTara(const QStringList& Takmaadlar, TBasitSonuc& r) {
    QString ilk;
    for (const QString& t : Takmaadlar) {
        const QString k = t.toLower();
        if (ilk.isEmpty()) ilk = k;
        if (r.GelenPostaKutusuURN.isEmpty() && k.contains(u"defaultpk")) r.GelenPostaKutusuURN = k;
        if (r.GelenPostaKutusuYolcuBeraberiURN.isEmpty() && k.contains(u"yolcuberaberpk"))
            r.GelenPostaKutusuYolcuBeraberiURN = k;
    }
    // The default box has to be settled first, because the travellers' box falls back on its final
    // value.
    if (r.GelenPostaKutusuURN.isEmpty()) r.GelenPostaKutusuURN = ilk;
    if (r.GelenPostaKutusuYolcuBeraberiURN.isEmpty())
        r.GelenPostaKutusuYolcuBeraberiURN = r.GelenPostaKutusuURN;
}

TBasitSonuc EFaturaMukellefiSorgula(TEntegrasyon& e, const QString& VknTckn, bool Baglan, bool Takmaadlar) {
    TBasitSonuc r;
    // Null means that no answer about registration was obtained, which the caller can tell apart
    // from a false for a number that is not registered.
    r.Sonuc = Variant::null();
    Baglantili(e, Baglan, [&] {
        switch (e.Ayarlar().ENTEGRATOR) {
        case EntegratorUyumsoft: {
            auto istek = UyumsoftIstek(e, S("IsEInvoiceUser"));
            istek->set(S("vknTckn"), VknTckn).set(S("alias"), QString());
            soap::ObjectPtr c = e.Uyumsoft()->Cagir(S("IsEInvoiceUser"), *istek);
            r.Basarili = c->flag(S("IsSucceded"));
            if (r.Basarili) r.Sonuc = Variant(c->flag(S("Value")));
            // The breaks leave only the switch, so Baglantili still closes the connection
            // afterwards.
            if (!Takmaadlar || !r.Basarili) break;
            auto ad = UyumsoftIstek(e, S("GetUserAliasses"));
            ad->set(S("vknTckn"), VknTckn);
            soap::ObjectPtr a = e.Uyumsoft()->Cagir(S("GetUserAliasses"), *ad);
            // A refused alias query does not undo the first answer: Basarili and Sonuc stay, and
            // only the title and aliases remain empty.
            if (!a->flag(S("IsSucceded"))) break;
            const soap::Object* v = a->child(S("Value"));
            if (!v) break;
            if (const soap::Object* d = v->child(S("Definition"))) r.Unvan = d->text(S("Title"));
            const auto& gonderen = v->items(S("SenderboxAliases"));
            // Of several sender aliases the first is taken as it is written, unlike the receiver
            // aliases, which are lower-cased.
            if (!gonderen.empty() && gonderen.front().Obj)
                r.GidenPostaKutusuURN = gonderen.front().Obj->text(S("Alias"));
            QStringList alici;
            for (const soap::Value& k : v->items(S("ReceiverboxAliases")))
                if (k.Obj) alici << k.Obj->text(S("Alias"));
            AliciKutulariniTara(alici, r);
            break;
        }
        case EntegratorDigitalPlanet: {
            // Builds a new request on each call. With Takmaadlar it runs twice: the first answer
            // tells whether the number is registered, the second gives the title and aliases.
            const auto sor = [&] {
                auto istek =
                    e.DigitalPlanet().Istek(S("CheckCustomerTaxId"), e.DigitalPlanetKullanici().Token);
                istek->set(S("TaxIdOrPersonalId"), VknTckn);
                return e.DigitalPlanet().Cagir(S("CheckCustomerTaxId"), *istek);
            };
            soap::ObjectPtr c = sor();
            r.Basarili = IntegrationServiceSoap::Basarili(*c);
            if (!r.Basarili) break;
            const auto& liste = c->items(S("CustomerInfoList"));
            // A successful answer with an empty list counts as not registered, not as an error.
            r.Sonuc = Variant(!liste.empty() && liste.front().Obj && liste.front().Obj->flag(S("IsExist")));
            if (!Takmaadlar) break;
            soap::ObjectPtr a = sor();
            const auto& ikinci = a->items(S("CustomerInfoList"));
            // front() is read next and needs at least one element.
            if (ikinci.empty()) break;
            if (ikinci.front().Obj) r.Unvan = ikinci.front().Obj->text(S("Name_"));
            QStringList alici;
            for (const soap::Value& k : ikinci)
                if (k.Obj) alici << k.Obj->text(S("Alias"));
            AliciKutulariniTara(alici, r);
            break;
        }
        // With any other integrator no query is sent, and the result keeps its initial values,
        // with Sonuc Null.
        default:
            break;
        }
    });
    return r;
}

// A refusal comes back in Basarili and HataMesaji, while a failed call throws through Baglantili.
// The UUID and InvoiceID fields of the result are not filled here.
TGTBSorgulamaSonucu GTBReferansSorgula(TEntegrasyon& e, const QString& UUID, bool Baglan) {
    TGTBSorgulamaSonucu r;
    // Turns the service's date into display form: "2024-03-05T00:00:00" gives "05.03.2024". A
    // missing or unreadable date gives an empty text instead of a made-up day.
    const auto tarih = [](const QString& t) {
        const TDateTime d = TarihOku(t);
        return Donusumler::TarihDoluMu(d) ? d.toQDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    };
    Baglantili(e, Baglan, [&] {
        switch (e.Ayarlar().ENTEGRATOR) {
        case EntegratorUyumsoft: {
            soap::ObjectPtr c = e.Uyumsoft()->Cagir(
                S("QueryInvoiceGtbResponses"), *UyumsoftKimlikIstegi(e, S("QueryInvoiceGtbResponses"), UUID));
            r.Basarili = c->flag(S("IsSucceded"));
            if (!r.Basarili) {
                r.HataMesaji = c->text(S("Message_"));
                break;
            }
            const auto& v = c->items(S("Value"));
            // Uyumsoft can report success without returning an item. That is turned into a failure
            // with its own message, so the caller does not take empty reference numbers for an
            // answer.
            if (v.empty() || !v.front().Obj) {
                r.Basarili = false;
                r.HataMesaji = GTBSonucYok;
                break;
            }
            const soap::Object& o = *v.front().Obj;
            r.ReferansNo = o.text(S("RefNo"));
            r.TescilNo = o.text(S("GcbRegistrationNo"));
            r.FiiliIhracatTarihi = tarih(o.text(S("RealExportDate")));
            break;
        }
        case EntegratorDigitalPlanet: {
            auto istek =
                e.DigitalPlanet().Istek(S("GetGTBRefAndRegisterNumber"), e.DigitalPlanetKullanici().Token);
            istek->set(S("invoiceuuid"), UUID);
            soap::ObjectPtr c = e.DigitalPlanet().Cagir(S("GetGTBRefAndRegisterNumber"), *istek);
            r.Basarili = IntegrationServiceSoap::Basarili(*c, &r.HataMesaji);
            if (!r.Basarili) break;
            r.ReferansNo = c->text(S("ReferenceNumber"));
            r.TescilNo = c->text(S("RegistrationNumber"));
            r.FiiliIhracatTarihi = tarih(c->text(S("ExportDate")));
            break;
        }
        default:
            break;
        }
    });
    return r;
}

} // namespace EFaturaKutusu
