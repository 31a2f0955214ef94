/*
 * Sends one invoice along one of three paths: an envelope zipped for Uyumsoft, the bare document
 * for DigitalPlanet, or a zip in a folder when no integrator is set. The public send functions
 * hand two callbacks to TEntegrasyon::Calistir, one for each integrator, and each callback fills
 * the TBasitSonuc it is given. The envelope is put together from lines by UyumsoftZarfi and
 * EArsivZarfSatirlari, with free text escaped through XmlMetni. Zipping goes through
 * EFaturaDosyasi in both the Uyumsoft and the manual path. The caller's Belge list is replaced by
 * the envelope on the Uyumsoft path, so a repeated send must start from the bare document.
 */
#include "einvoice/integration/EFaturaGonderimi.h"

#include "core/lib/Donusumler.h"
#include "einvoice/integration/EFaturaDosyasi.h"
#include "einvoice/ubl/XMLSemaKontrol.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QTemporaryDir>

namespace EFaturaGonderimi {

using namespace EntegratorBaglantisi;

namespace {

// The match is exact: a paper profile, an empty one or a different spelling counts as not
// electronic and gets paper delivery.
bool ElektronikProfil(const QString& Profil) {
    return Profil == QLatin1String("EARSIV_MAIL") || Profil == QLatin1String("EARSIV_INT_MAIL");
}

// Turns the payment means code into its envelope line. Code 97 carries the free text, so
// conditions of "Çek" give DIGER - "Çek". An unlisted code gives an empty string, and the caller
// then leaves the line out.
QString OdemeTuruSatiri(const TEArsivBilgisi& b) {
    const QString k = b.OdemeBankaKodu.trimmed();
    const auto satir = [](const QString& Tur) {
        return QStringLiteral("    <PaymentType>%1</PaymentType>").arg(Tur);
    };
    if (k == u"48") return satir(QStringLiteral("KREDIKARTI/BANKAKARTI"));
    if (k == u"30") return satir(QStringLiteral("EFT/HAVALE"));
    if (k == u"10") return satir(QStringLiteral("KAPIDAODEME"));
    if (k == u"1") return satir(QStringLiteral("ODEMEARACISI"));
    if (k == u"97")
        return QStringLiteral("   <PaymentType>DIGER - \"%1\"</PaymentType>").arg(XmlMetni(b.OdemeKosullari));
    return {};
}

// The integrator's answer to a compressed send: the first identity it gave.
void UyumsoftCevabi(const soap::Object& c, TBasitSonuc& r) {
    // The message is read only after a refusal. A success with an empty Value list still counts as
    // success, and UUID and InvoiceID are then left as they were.
    r.Basarili = c.flag(QStringLiteral("IsSucceded"));
    if (!r.Basarili) {
        r.HataMesaji = c.text(QStringLiteral("Message_"));
        return;
    }
    const auto& kimlikler = c.items(QStringLiteral("Value"));
    if (!kimlikler.empty() && kimlikler.front().Obj) {
        r.UUID = kimlikler.front().Obj->text(QStringLiteral("Id"));
        r.InvoiceID = kimlikler.front().Obj->text(QStringLiteral("Number"));
    }
}

void UyumsoftGonder(TEntegrasyon& e, const QStringList& Zarf, const QString& UUID, TBasitSonuc& r) {
    QString hata;
    // The entry is named after the UUID, cleaned as a file name because the UUID is given by the
    // caller.
    const QByteArray zip =
        ZipBaytlari(EFaturaDosyasi::DosyaAdiTemizle(UUID + QStringLiteral(".xml")), BOMluMetin(Zarf), &hata);
    // Even a zip with an empty entry has bytes, so an empty array can only mean failure; the
    // reason leaves as an exception, before any request is made.
    if (zip.isEmpty()) throw Exception(hata);
    auto istek = e.Uyumsoft()->Istek(QStringLiteral("CompressedSendInvoice"), *e.UyumsoftKullanici());
    istek->make(QStringLiteral("data"), e.Uyumsoft()->tipler()).setBytes(QStringLiteral("Data"), zip);
    UyumsoftCevabi(*e.Uyumsoft()->Cagir(QStringLiteral("CompressedSendInvoice"), *istek), r);
}

// Shared by the e-invoice and e-archive sends, which differ only in the operation name and the
// template code. The document goes out as UTF-8 bytes with a mark, neither wrapped nor zipped.
void DigitalPlanetGonder(TEntegrasyon& e, const QString& Islem, const QStringList& Belge,
                         const QString& Sablon, TBasitSonuc& r) {
    using Entegrator_eFatura_DigitalPlanet::IntegrationServiceSoap;
    auto istek = e.DigitalPlanet().Istek(Islem, e.DigitalPlanetKullanici().Token);
    istek->setEnum(QStringLiteral("FileType"), QStringLiteral("UBL"));
    istek->setBytes(QStringLiteral("InvoiceRawData"), BOMluMetin(Belge));
    istek->set(QStringLiteral("CorporateCode"), e.DigitalPlanetKullanici().FirmaKisaKodu);
    istek->set(QStringLiteral("TemplateCode"), Sablon);
    soap::ObjectPtr c = e.DigitalPlanet().Cagir(Islem, *istek);
    // Basarili also receives the place for the error text, so a refusal needs no further reading
    // here.
    r.Basarili = IntegrationServiceSoap::Basarili(*c, &r.HataMesaji);
    if (!r.Basarili) return;
    const auto& faturalar = c->items(QStringLiteral("Invoices"));
    if (!faturalar.empty() && faturalar.front().Obj) {
        r.UUID = faturalar.front().Obj->text(QStringLiteral("UUID"));
        r.InvoiceID = faturalar.front().Obj->text(QStringLiteral("InvoiceId"));
    }
}

} // namespace

QString XmlMetni(const QString& Metin) {
    QString s = Metin;
    // The ampersand must be replaced first: "A<B" becomes "A&lt;B", and a later pass over
    // ampersands would turn that into "A&amp;lt;B".
    s.replace(u'&', QStringLiteral("&amp;"));
    s.replace(u'<', QStringLiteral("&lt;"));
    s.replace(u'>', QStringLiteral("&gt;"));
    s.replace(u'"', QStringLiteral("&quot;"));
    return s;
}

QStringList UyumsoftZarfi(const QStringList& Belge, const QString& VknTckn, const QString& Unvan,
                          const QStringList& EArsivSatirlari) {
    QStringList z;
    z << QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")
      << QStringLiteral("<InvoiceInfo xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" >");
    // The document loses its own declaration here, since XML allows one only at the very start,
    // where the envelope's stands.
    z << ZarfIcinBelge(Belge);
    // Both values go in through a single arg call, so a title that itself contains "%2" is not
    // taken for a placeholder.
    z << QStringLiteral("<TargetCustomer VknTckn=\"%1\" Title=\"%2\" />")
             .arg(XmlMetni(VknTckn), XmlMetni(Unvan));
    z << EArsivSatirlari;
    z << QStringLiteral("</InvoiceInfo>");
    return z;
}

// The two dates steer the sales block: with neither there is no InternetSalesInfo at all, with one
// only its part is written. An EARSIV_INT_MAIL invoice with a payment date and no shipment date
// gets Electronic, the payment lines and the Notification, but no ShipmentInformation.
QStringList EArsivZarfSatirlari(const TEArsivBilgisi& b) {
    const bool elektronik = ElektronikProfil(b.FaturaProfili);
    const bool odeme = Donusumler::TarihDoluMu(b.OdemeTarihi);
    const bool sevk = Donusumler::TarihDoluMu(b.GonderimTarihi);
    QStringList z;
    z << QStringLiteral("<EArchiveInvoiceInfo DeliveryType=\"%1\">")
             .arg(elektronik ? QStringLiteral("Electronic") : QStringLiteral("Paper"));
    if (odeme || sevk) z << QStringLiteral("  <InternetSalesInfo>");
    if (odeme) {
        z << QStringLiteral("    <PaymentMidierName>%1</PaymentMidierName>").arg(XmlMetni(b.OdemeAraciKodu))
          << QStringLiteral("    <PaymentDate>%1</PaymentDate>")
                 .arg(Donusumler::IsoTarihMetni(b.OdemeTarihi));
        // The payment type line is optional; an unlisted code still leaves the intermediary's name
        // and the date in place.
        const QString tur = OdemeTuruSatiri(b);
        if (!tur.isEmpty()) z << tur;
    }
    if (sevk)
        z << QStringLiteral("    <ShipmentInformation>")
          << QStringLiteral("      <SendDate>%1</SendDate>").arg(Donusumler::IsoTarihMetni(b.GonderimTarihi))
          << QStringLiteral("      <Carier SenderTcknVkn=\"%1\" SenderName=\"%2\" />")
                 .arg(XmlMetni(b.TasiyiciVergiTC), XmlMetni(b.TasiyiciUnvani))
          << QStringLiteral("    </ShipmentInformation>");
    if (odeme || sevk) z << QStringLiteral("  </InternetSalesInfo>");
    z << QStringLiteral("</EArchiveInvoiceInfo>");
    if (elektronik)
        z << QStringLiteral("<Notification>")
          << QStringLiteral("  <Mailing BodyXsltIdentifier=\"\" EmailAccountIdentifier=\"\" "
                            "EnableNotification=\"true\" To=\"%1\">")
                 .arg(XmlMetni(b.MailAdresi))
          << QStringLiteral("    <Subject>E-Arşiv Faturası</Subject>")
          << QStringLiteral("    <Attachment Xml=\"false\" Pdf=\"true\" Html=\"false\" />")
          << QStringLiteral("  </Mailing>") << QStringLiteral("</Notification>");
    return z;
}

QByteArray BOMluMetin(const QStringList& Satirlar) {
    QString metin = Satirlar.join(u'\n');
    if (metin.startsWith(QChar(0xFEFF))) metin.remove(0, 1); // one mark, never two
    return QByteArrayLiteral("\xEF\xBB\xBF") + metin.toUtf8();
}

QStringList ZarfIcinBelge(const QStringList& Belge) {
    QStringList b = Belge;
    // Blank lines and the mark in front of the document go, then its declaration, so that the
    // wrapper's own declaration stays the only one; the signed element itself is not touched.
    while (!b.isEmpty()) {
        // The mark is removed before the blank test, because trimming does not count U+FEFF as a
        // blank and a line holding just the mark would otherwise end the loop.
        QString& ilk = b.first();
        if (ilk.startsWith(QChar(0xFEFF))) ilk.remove(0, 1);
        if (!ilk.trimmed().isEmpty()) break;
        b.removeFirst();
    }
    if (!b.isEmpty() && b.first().trimmed().startsWith(QLatin1String("<?xml"))) {
        QString& ilk = b.first();
        const qsizetype son = ilk.indexOf(QLatin1String("?>"));
        // Text behind the declaration on the same line is kept: "<?xml version=\"1.0\"?><Invoice>"
        // leaves "<Invoice>". A line that holds nothing else is dropped, and a declaration not
        // closed on this line is left alone.
        if (son >= 0) {
            ilk = ilk.mid(son + 2);
            if (ilk.trimmed().isEmpty()) b.removeFirst();
        }
    }
    return b;
}

// Outer blanks go and inner ones become underscores: number " AB 12 " on 5 March 2024 gives
// "E-Fatura_2024_03_05_AB_12.xml".
QString ManuelDosyaAdi(TDateTime Tarih, const QString& FaturaNo) {
    QString no = FaturaNo.trimmed();
    no.replace(u' ', u'_');
    const QString ad = QStringLiteral("E-Fatura_%1.xml")
                           .arg(Tarih.toQDate().toString(QStringLiteral("yyyy_MM_dd")) + u'_' + no);
    return EFaturaDosyasi::DosyaAdiTemizle(ad);
}

// An empty result means "go on" to the caller, and a missing schema file gives the same result as
// a valid document. The text is checked without mark and declaration, on a copy.
QString SemaHatasi(const QStringList& Belge, const QString& SemaDosyasi) {
    const QString xsd = SemaDosyasi.isEmpty() ? XMLSemaKontrol::FaturaSemaDosyasi() : SemaDosyasi;
    if (!QFileInfo::exists(xsd)) return {};
    XMLSemaKontrol::TXMLSemaKontrolSonucu s;
    XMLSemaKontrol::XMLSemaDogrula(ZarfIcinBelge(Belge).join(u'\n'), xsd,
                                   QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"),
                                   s);
    if (s.Basarili) return {};
    return QStringLiteral("Şematron Kontrolünden Geçemedi;\r\n") + s.Hata6;
}

QByteArray ZipBaytlari(const QString& GirdiAdi, const QByteArray& Icerik, QString* Hata) {
    // The archive takes a detour over a temporary folder, because ZipDosyasiOlustur writes to a
    // path. The folder deletes itself with its content on every return; f is declared later and so
    // is closed before that.
    QTemporaryDir klasor;
    if (!klasor.isValid()) {
        if (Hata) *Hata = klasor.errorString();
        return {};
    }
    const QString yol = klasor.filePath(QStringLiteral("gonderim.zip"));
    if (!EFaturaDosyasi::ZipDosyasiOlustur(yol, GirdiAdi, Icerik, Hata)) return {};
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        if (Hata) *Hata = f.errorString();
        return {};
    }
    return f.readAll();
}

// Trimming serves the blank test only; a filled setting is passed on exactly as entered.
QString DigitalPlanetSablonKodu(const TEntegratorAyarlari& a) {
    return a.ENTEGRATOR_EFATURA_SABLON.trimmed().isEmpty() ? QStringLiteral("MANUAL")
                                                           : a.ENTEGRATOR_EFATURA_SABLON;
}

QString DigitalPlanetEArsivSablonKodu(const TEntegratorAyarlari& a, const QString& Profil) {
    // "EARSIV_INT" is ten characters long, so this catches both EARSIV_INT_KAGIT and
    // EARSIV_INT_MAIL, while EARSIV_MAIL falls through to the ordinary e-archive template.
    if (Profil.left(10) == QLatin1String("EARSIV_INT"))
        return a.ENTEGRATOR_ETIC_SABLON.trimmed().isEmpty() ? QStringLiteral("ECOMMERCE")
                                                            : a.ENTEGRATOR_ETIC_SABLON;
    return a.ENTEGRATOR_EARSIV_SABLON.trimmed().isEmpty() ? QStringLiteral("EARCHIVE")
                                                          : a.ENTEGRATOR_EARSIV_SABLON;
}

TBasitSonuc EFaturaGonder(TEntegrasyon& e, QStringList& Belge, const QString& UUID, const QString& VknTckn,
                          const QString& Unvan, const TEFaturaGonderimSecenekleri& Secenek, bool Baglan) {
    TBasitSonuc r;
    r.Sonuc = Variant::null();
    // The check comes before the choice of path, so it holds back a send to an integrator as well
    // as the manual zip.
    if (Secenek.XSDKontrol) {
        r.HataMesaji = SemaHatasi(Belge, Secenek.SemaDosyasi);
        if (!r.HataMesaji.isEmpty()) return r;
    }
    // With an integrator set, the overload without options does the sending; what follows is the
    // manual path, where Baglan plays no part.
    if (e.Ayarlar().ENTEGRATOR != EntegratorYok) return EFaturaGonder(e, Belge, UUID, VknTckn, Unvan, Baglan);
    QString klasor = Secenek.HedefKlasor ? *Secenek.HedefKlasor : QString();
    if (klasor.trimmed().isEmpty()) {
        klasor = Secenek.KlasorSec ? Secenek.KlasorSec() : QString();
        if (klasor.trimmed().isEmpty()) {
            r.HataMesaji = IptalEdildi;
            return r;
        }
        // The chosen folder goes back to the caller, so the next invoice of a batch that passes
        // the same string finds it filled and does not ask again.
        if (Secenek.HedefKlasor) *Secenek.HedefKlasor = klasor;
    }
    const QString girdi = ManuelDosyaAdi(Secenek.Tarih, Secenek.FaturaNo);
    // The zip and its entry share one base name: "E-Fatura_2024_03_05_AB_12.zip" holds the .xml of
    // that name. An older zip of the same name is replaced.
    const QString zip = QDir(klasor).filePath(QFileInfo(girdi).completeBaseName() + QStringLiteral(".zip"));
    r.Basarili = EFaturaDosyasi::ZipDosyasiOlustur(zip, girdi, BOMluMetin(Belge));
    if (!r.Basarili) r.HataMesaji = ZipOlusturulamadi;
    return r;
}

TBasitSonuc EFaturaGonder(TEntegrasyon& e, QStringList& Belge, const QString& UUID, const QString& VknTckn,
                          const QString& Unvan, bool Baglan) {
    return e.Calistir(
        Baglan,
        [&](TBasitSonuc& r) {
            // Belge is both source and target: the envelope is complete before the assignment, and
            // the caller sees it afterwards.
            Belge = UyumsoftZarfi(Belge, VknTckn, Unvan);
            UyumsoftGonder(e, Belge, UUID, r);
        },
        [&](TBasitSonuc& r) {
            DigitalPlanetGonder(e, QStringLiteral("SendInvoiceDataWithTemplateCode"), Belge,
                                DigitalPlanetSablonKodu(e.Ayarlar()), r);
        });
}

TBasitSonuc EArsivFaturaGonder(TEntegrasyon& e, QStringList& Belge, const QString& UUID,
                               const QString& VknTckn, const QString& Unvan, const TEArsivBilgisi& Bilgi,
                               bool Baglan, const QString& Profil) {
    return e.Calistir(
        Baglan,
        [&](TBasitSonuc& r) {
            // The e-archive lines follow Bilgi.FaturaProfili, whereas the DigitalPlanet callback
            // picks its template by Profil; the two may differ.
            Belge = UyumsoftZarfi(Belge, VknTckn, Unvan, EArsivZarfSatirlari(Bilgi));
            UyumsoftGonder(e, Belge, UUID, r);
        },
        [&](TBasitSonuc& r) {
            DigitalPlanetGonder(e, QStringLiteral("SendEArchiveDataWithTemplateCode"), Belge,
                                DigitalPlanetEArsivSablonKodu(e.Ayarlar(), Profil), r);
        });
}

} // namespace EFaturaGonderimi
