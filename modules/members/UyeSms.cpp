#include "modules/members/UyeSms.h"

#include "core/lib/KitaplikOturumAyarlari.h"
#include "platform/net/HttpClient.h"
#include "platform/os/SettingsStore.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <QXmlStreamWriter>

namespace UyeSms {

namespace {
QString& Adres() {
    static QString a = QStringLiteral("https://api.netgsm.com.tr");
    return a;
}
QString& Sertifika() {
    static QString s;
    return s;
}
} // namespace

QString SaglayiciAdresi() {
    return Adres();
}

QString SaglayiciSertifikasi() {
    return Sertifika();
}

void SaglayiciAdresiniAyarla(const QString& Yeni, const QString& YeniSertifika) {
    if (!Yeni.trimmed().isEmpty()) Adres() = Yeni.trimmed();
    Sertifika() = YeniSertifika.trimmed();
}

void SaglayiciAdresiniOku() {
    const os::SettingsStore depo;
    const QString anahtar = Kitaplik::OturumAyarlariAnahtari();
    if (auto v = depo.readString(anahtar, QStringLiteral("SmsSaglayiciAdresi")))
        SaglayiciAdresiniAyarla(
            *v, depo.readString(anahtar, QStringLiteral("SmsSaglayiciSertifikasi")).value_or(QString()));
}

int SmsAdedi(int Uzunluk) {
    return std::clamp((std::max(Uzunluk, 1) + 154) / 155, 1, 4);
}

QString UzunlukMetni(int Uzunluk) {
    const int n = SmsAdedi(Uzunluk);
    return QStringLiteral("%1/%2 %3 SMS").arg(Uzunluk).arg(n * 155).arg(n);
}

QString GsmNo(const QString& CepTelefonu) {
    const QString t = CepTelefonu;
    if (t.size() == 10) return QStringLiteral("90") + t;
    if (t.size() == 11) return u'9' + t;
    if (t.size() == 12) return t;
    return {};
}

QString TurkceHarfsiz(const QString& Metin) {
    static const QString kTurkce = QStringLiteral("ÇÖÜçöüĞğİıŞş");
    static const QString kDuz = QStringLiteral("COUcouGgIiSs");
    QString r = Metin;
    for (QChar& c : r) {
        const int i = kTurkce.indexOf(c);
        if (i >= 0) c = kDuz.at(i);
    }
    return r;
}

QString MesajOlustur(const QString& Sablon, const QList<QPair<QString, QString>>& Degerler) {
    QString r = Sablon;
    for (const auto& [baslik, deger] : Degerler)
        r.replace(u'[' + baslik + u']', deger, Qt::CaseSensitive);
    return TurkceHarfsiz(r);
}

QString ZamanMetni(TDateTime t) {
    return t.toQDateTime().toString(QStringLiteral("ddMMyyyyHHmm"));
}

QByteArray TopluGonderimGovdesi(const TGonderim& g) {
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartElement(QStringLiteral("mainbody"));
    w.writeStartElement(QStringLiteral("header"));
    w.writeStartElement(QStringLiteral("company"));
    w.writeAttribute(QStringLiteral("dil"), QStringLiteral("TR"));
    w.writeCharacters(QStringLiteral("Netgsm"));
    w.writeEndElement();
    w.writeTextElement(QStringLiteral("usercode"), g.KullaniciKodu);
    w.writeTextElement(QStringLiteral("password"), g.Sifre);
    w.writeTextElement(QStringLiteral("startdate"), ZamanMetni(g.Baslangic));
    w.writeTextElement(QStringLiteral("stopdate"), ZamanMetni(g.Bitis));
    w.writeTextElement(QStringLiteral("type"), QStringLiteral("n:n"));
    w.writeTextElement(QStringLiteral("msgheader"), g.Gonderici);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("body"));
    for (const TMesaj& m : g.Mesajlar) {
        w.writeStartElement(QStringLiteral("mp"));
        w.writeStartElement(QStringLiteral("msg"));
        // The writer splits a "]]>" of the text across two sections.
        w.writeCDATA(m.Mesaj);
        w.writeEndElement();
        w.writeTextElement(QStringLiteral("no"), m.GsmNo);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    QString govde = (QStringLiteral("<?xml version='1.0' encoding='ISO-8859-9'?>") + xml).trimmed();
    govde.replace(QStringLiteral("\r\n"), QStringLiteral("&"));
    govde.replace(u'\n', u'&');
    govde.replace(u'\r', u'&');
    QByteArray r;
    r.reserve(govde.size());
    for (const QChar c : govde)
        r.append(c.unicode() < 128 ? char(c.unicode()) : '?');
    return r;
}

QString KrediCevabi(const QString& Cevap) {
    const QStringList k = Cevap.trimmed().split(u' ', Qt::SkipEmptyParts);
    return k.size() < 2 ? QStringLiteral("0") : k.at(1);
}

TGonderimSonucu GonderimCevabi(const QString& Cevap) {
    TGonderimSonucu r;
    const QStringList k = Cevap.split(u' ');
    const QString kod = k.value(0).trimmed();
    static const QList<QPair<QString, QString>> kRetler = {
        {QStringLiteral("20"), QStringLiteral("Mesaj Metninde problemden dolayı gönderilemedi")},
        {QStringLiteral("30"), QStringLiteral("Geçersiz Kullanıcı Adı veya Şifresi")},
        {QStringLiteral("40"), QStringLiteral("Geçersiz Mesaj Başlığı")},
        {QStringLiteral("70"),
         QStringLiteral("Hatalı sorgulama. Gönderdiğiniz parametrelerden birisi hatalı veya "
                        "zorunlu alanlardan biri eksiktir.")}};
    for (const auto& [ret, metin] : kRetler)
        if (kod == ret) {
            r.Mesaj = metin;
            return r;
        }
    const QString isNo = k.size() >= 2 ? k.at(1).trimmed() : QString();
    r.Sonuc = isNo.isEmpty() ? QStringLiteral("0") : isNo;
    if (kod == QLatin1String("00") || kod == QLatin1String("01") || kod == QLatin1String("02")) {
        r.Kabul = !isNo.isEmpty();
        if (r.Kabul)
            r.Mesaj =
                isNo + QStringLiteral(" Kayıt numarası ile Mesaj sorunsuz bir şekilde sunucuya iletildi");
    }
    return r;
}

TRapor RaporCevabi(const QString& Cevap, const QList<TRaporUyesi>& Uyeler) {
    TRapor r;
    QString metin = Cevap;
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    metin.replace(u'\r', u'\n');
    const QString ilk = metin.trimmed().split(QRegularExpression(QStringLiteral("\\s+"))).value(0);
    static const QList<QPair<QString, QString>> kRetler = {
        {QStringLiteral("30"), QStringLiteral("Geçersiz Kullanıcı Adı veya Şifresi")},
        {QStringLiteral("60"), QStringLiteral("Listelenecek Kayıt Bulunamadı")},
        {QStringLiteral("70"),
         QStringLiteral("Hatalı sorgulama. Gönderdiğiniz parametrelerden birisi hatalı veya "
                        "zorunlu alanlardan biri eksiktir.")},
        {QStringLiteral("100"),
         QStringLiteral("Sistem hatası, sınır aşımı (dakikada 60 kez sorgulanabilir.)")},
        {QStringLiteral("101"),
         QStringLiteral("Sistem hatası, sınır aşımı (dakikada 60 kez sorgulanabilir.)")}};
    for (const auto& [ret, m] : kRetler)
        if (ilk == ret) {
            r.Reddedildi = true;
            r.Mesaj = m;
            return r;
        }
    QHash<QString, const TRaporUyesi*> telefonlar;
    for (const TRaporUyesi& u : Uyeler)
        if (!telefonlar.contains(u.CepTelefonu)) telefonlar.insert(u.CepTelefonu, &u);
    for (QString satir : metin.split(QStringLiteral("<br>"), Qt::SkipEmptyParts)) {
        satir = satir.trimmed();
        const QStringList k = satir.split(u' ');
        if (satir.isEmpty() || k.size() < 7) continue;
        TRaporSatiri s;
        const TRaporUyesi* u = telefonlar.value(k.at(0).mid(2, 10));
        s.AdiSoyadi = u ? u->AdiSoyadi : QString();
        s.HesapNo = u ? u->UyeNo : QStringLiteral("0");
        s.TelefonNo = k.at(0);
        s.MesajDurumu = k.at(1).toInt();
        s.Operator = k.at(2).toInt();
        s.MesajBoyu = k.at(3).toInt();
        s.IletimTarihi = k.at(4) + u' ' + k.at(5);
        s.Hata = k.at(6).toInt();
        r.Satirlar.push_back(s);
    }
    return r;
}

namespace {
QString Ara(const QList<QPair<int, const char16_t*>>& Liste, int Kod) {
    for (const auto& [k, m] : Liste)
        if (k == Kod) return QString::fromUtf16(m);
    return {};
}
} // namespace

QString MesajDurumuMetni(int Kod) {
    static const QList<QPair<int, const char16_t*>> l = {{0, u"Bekliyor"},
                                                         {1, u"İletildi"},
                                                         {2, u"Zaman Aşımı"},
                                                         {3, u"Hatalı veya Kısıtlı Numara"},
                                                         {4, u"Operatöre Gönderilemedi"},
                                                         {11, u"Operatör Tarafından Kabul Edilmedi"},
                                                         {12, u"Gönderim Hatası Var"},
                                                         {13, u"Mükerrer Olan"},
                                                         {100, u"Tüm Mesajlar"}};
    return Ara(l, Kod);
}

QString OperatorMetni(int Kod) {
    static const QList<QPair<int, const char16_t*>> l = {
        {10, u"Vodofone"},    {20, u"Avea"},         {30, u"Turkcell"}, {40, u"NetGsm"},
        {50, u"TTNet Mobil"}, {60, u"Türk Telekom"}, {70, u"Diğer"}};
    return Ara(l, Kod);
}

QString HataMetni(int Kod) {
    static const QList<QPair<int, const char16_t*>> l = {{101, u"Mesaj Kutusu Dolu"},
                                                         {102, u"Kapalı yada Kapsama Dışında"},
                                                         {103, u"Meşgul"},
                                                         {104, u"Hat Aktif Değil"},
                                                         {105, u"Hatalı Numara"},
                                                         {106, u"SMS red, Karaliste"},
                                                         {111, u"Zaman Aşımı"},
                                                         {112, u"Mobil Cihaz Sms Gönderimine Kapalı"},
                                                         {113, u"Mobil Cihaz Desteklemiyor"},
                                                         {114, u"Yönlendirme Başarısız"},
                                                         {115, u"Çağrı Yasaklandı"},
                                                         {116, u"Tanımlanamayan Abone"},
                                                         {117, u"Yasadışı Abone"},
                                                         {119, u"Sistemsel Hata"}};
    return Ara(l, Kod);
}

namespace {

const QByteArray kTarayici =
    "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0";

QByteArray Kodla(const QString& v) {
    return QUrl::toPercentEncoding(v);
}

QString BaglantiMetni(net::HttpFailure f) {
    switch (f) {
    case net::HttpFailure::BadAddress:
    case net::HttpFailure::CredentialsOverHttp:
        return QStringLiteral("SMS sunucusunun adresi geçersiz: yalnızca https adresi kullanılabilir.");
    case net::HttpFailure::Timeout:
        return QStringLiteral("SMS sunucusu zamanında cevap vermedi.");
    case net::HttpFailure::Tls:
        return QStringLiteral("SMS sunucusuyla güvenli bağlantı kurulamadı.");
    case net::HttpFailure::Cancelled:
        return QStringLiteral("SMS işlemi iptal edildi.");
    case net::HttpFailure::TooLarge:
        return QStringLiteral("SMS sunucusunun cevabı %1 MB sınırını aşıyor; cevap okunmadı.")
            .arg(EnFazlaCevapBoyutu / (1024 * 1024));
    default:
        return QStringLiteral("SMS sunucusuna bağlanılamadı.");
    }
}

// The reply's body; ESmsBaglantisi for a transport failure or an HTTP error status.
QString Iste(const TSmsHesabi& Hesap, const QByteArray& Yol, const QByteArray& Sorgu, const QByteArray* Govde,
             const std::atomic<bool>* Iptal) {
    net::HttpRequest q;
    QByteArray adres = Hesap.Adres.trimmed().toUtf8();
    while (adres.endsWith('/'))
        adres.chop(1);
    q.Url = adres + Yol + (Sorgu.isEmpty() ? QByteArray() : '?' + Sorgu);
    q.HttpsOnly = true;
    q.CaFile = Hesap.CaDosyasi;
    q.TimeoutMs = Hesap.ZamanAsimiMs;
    q.MaxReplyBytes = EnFazlaCevapBoyutu;
    q.Cancel = Iptal;
    q.Headers << kTarayici;
    if (Govde) {
        q.Post = true;
        q.Body = *Govde;
        q.Headers << "Content-Type: application/x-www-form-urlencoded";
    }
    net::HttpReply r;
    try {
        r = net::Send(q);
    } catch (const net::HttpError& e) {
        throw ESmsBaglantisi(BaglantiMetni(e.failure()));
    }
    if (r.Status >= 400)
        throw ESmsBaglantisi(QStringLiteral("SMS sunucusu isteği kabul etmedi (HTTP %1).").arg(r.Status));
    return QString::fromLatin1(r.Body);
}

QByteArray HesapSorgusu(const TSmsHesabi& Hesap) {
    return "usercode=" + Kodla(Hesap.KullaniciKodu) + "&password=" + Kodla(Hesap.Sifre);
}

} // namespace

QString KrediSorgula(const TSmsHesabi& Hesap, const std::atomic<bool>* Iptal) {
    return KrediCevabi(Iste(Hesap, "/get_kredi.asp", HesapSorgusu(Hesap), nullptr, Iptal));
}

TGonderimDenemesi TopluGonder(const TSmsHesabi& Hesap, const TGonderim& g, const std::atomic<bool>* Iptal) {
    TGonderimDenemesi d;
    const QByteArray govde = TopluGonderimGovdesi(g);
    try {
        d.Sonuc = GonderimCevabi(Iste(Hesap, "/xmlbulkhttppost.asp", {}, &govde, Iptal));
    } catch (const ESmsBaglantisi& e) {
        d.Sonuc = GonderimCevabi(QString());
        d.BaglantiHatasi = true;
        d.Hata = e.message();
    }
    return d;
}

TRapor RaporIste(const TSmsHesabi& Hesap, const QString& IsNo, const QList<TRaporUyesi>& Uyeler,
                 const std::atomic<bool>* Iptal) {
    return RaporCevabi(Iste(Hesap, "/httpbulkrapor.asp",
                            HesapSorgusu(Hesap) + "&bulkid=" + Kodla(IsNo) + "&type=0&status=100&version=2",
                            nullptr, Iptal),
                       Uyeler);
}

} // namespace UyeSms
