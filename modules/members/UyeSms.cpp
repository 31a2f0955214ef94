#include "modules/members/UyeSms.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace UyeSms {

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

} // namespace UyeSms
