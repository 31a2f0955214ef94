#include "core/lib/DonusumlerAdres.h"

#include "platform/types/Exception.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace Donusumler {

namespace {

// The decimal digits of x rounded to a whole number (halves away from zero), without a sign.
// Beyond 18 significant digits the rest are zeros, as the extended type holds no more.
QString tamSayiRakamlari(Extended x) {
    if (!std::isfinite(x)) return QStringLiteral("0");
    const Extended r = std::fabs(std::round(x));
    // to_chars, not printf: the text must not follow the machine's locale.
    char tampon[64];
    if (r < 1e18L) {
        const auto son = std::to_chars(tampon, tampon + sizeof tampon, r, std::chars_format::fixed, 0);
        return QString::fromLatin1(tampon, son.ptr - tampon);
    }
    const auto son = std::to_chars(tampon, tampon + sizeof tampon, r, std::chars_format::scientific, 17);
    const QString metin = QString::fromLatin1(tampon, son.ptr - tampon); // d.ddddde+NN
    const int e = metin.indexOf(u'e');
    QString rakamlar = metin.left(e).remove(u'.');
    const int us = metin.mid(e + 1).toInt();
    while (rakamlar.size() < us + 1)
        rakamlar += u'0';
    return rakamlar;
}

// A whole-number picture as the program's display formats write them: "0" is a digit that is
// always shown, "#" one shown only when the number has it, text in quotes and any other character
// stand as they are; digits beyond the picture go in front of its first digit place.
QString resimleBicimle(const QString& resim, Extended x) {
    struct Parca {
        bool rakam; // a digit place, or text that stands as it is
        QString metin;
    };
    std::vector<Parca> parcalar;
    int yerSayisi = 0, ilkSifir = -1;
    for (int i = 0; i < resim.size(); ++i) {
        const QChar c = resim[i];
        if (c == u'0' || c == u'#') {
            if (c == u'0' && ilkSifir < 0) ilkSifir = yerSayisi;
            parcalar.push_back({true, {}});
            ++yerSayisi;
        } else if (c == u'"' || c == u'\'') {
            const int son = resim.indexOf(c, i + 1);
            const int bitis = son < 0 ? resim.size() : son;
            parcalar.push_back({false, resim.mid(i + 1, bitis - i - 1)});
            i = bitis;
        } else {
            parcalar.push_back({false, QString(c)});
        }
    }
    QString rakamlar = tamSayiRakamlari(x);
    const bool eksi = x < 0 && rakamlar != u"0";
    const int enAz = ilkSifir < 0 ? 0 : yerSayisi - ilkSifir;
    if (rakamlar == u"0" && enAz == 0) rakamlar.clear();
    while (rakamlar.size() < enAz)
        rakamlar.prepend(u'0');

    QString sonuc;
    if (eksi) sonuc += u'-';
    const int fazla = std::max(0, int(rakamlar.size()) - yerSayisi);
    int yer = 0;
    for (const Parca& p : parcalar) {
        if (!p.rakam) {
            sonuc += p.metin;
            continue;
        }
        if (yer == 0) sonuc += rakamlar.left(fazla);
        const int sira = int(rakamlar.size()) - (yerSayisi - yer);
        if (sira >= 0) sonuc += rakamlar[sira];
        ++yer;
    }
    return sonuc;
}

bool listedeMi(const QString& kelime, std::initializer_list<const char16_t*> liste) {
    const QString buyuk = BuyukHarfTR(kelime);
    for (const char16_t* k : liste)
        if (buyuk == QStringView(k)) return true;
    return false;
}

bool rakam(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

// ---- Phones and identity numbers --------------------------------------------------------------

QString TelefonBicimle(const QString& Metin) {
    const QString abone = QStringLiteral("### ## ##");
    if (Metin.size() == 10)
        return u'(' + Metin.mid(0, 3) + QStringLiteral(") ") +
               resimleBicimle(abone, MetniSayiyaCevir(Metin.mid(3, 7)));
    if (Metin.size() == 11)
        return u'(' + Metin.mid(1, 3) + QStringLiteral(") ") +
               resimleBicimle(abone, MetniSayiyaCevir(Metin.mid(4, 7)));
    return Metin;
}

QString TelefonBicimleSifirli(const QString& Metin) {
    return resimleBicimle(QStringLiteral("\"0\"(000)### ## ##"), MetniSayiyaCevir(Metin));
}

QString KimlikNoBicimle(const QString& Metin) {
    return resimleBicimle(QStringLiteral("### ### ### ##"), MetniSayiyaCevir(Metin));
}

// ---- Addresses ----------------------------------------------------------------------------------

bool MahalleAnahtariMi(const QString& Kelime) {
    return listedeMi(Kelime, {u"MAHALLESİ", u"MAHALLE", u"MAH", u"MH"});
}

bool CaddeAnahtariMi(const QString& Kelime) {
    return listedeMi(Kelime, {u"CADDESİ", u"CADDE", u"CAD", u"CD", u"BULVARI", u"BULV", u"BUL", u"BLV",
                              u"PARSEL", u"PAR", u"PRS"});
}

bool SokakAnahtariMi(const QString& Kelime) {
    return listedeMi(Kelime, {u"SOKAĞI", u"SOKAK", u"SOK", u"SK"});
}

bool PostaKoduAnahtariMi(const QString& Kelime) {
    return listedeMi(Kelime, {u"POSTAKODU", u"PK"});
}

void AdresAyristir(const QString& Metin, TPostaAdresi& Adres) {
    Adres = TPostaAdresi();
    QString metin = Metin.trimmed();
    metin.replace(u'\r', u' ').replace(u'\n', u' ');

    // Province and district follow the last digit (the postcode or the house number).
    int sonRakam = -1;
    for (int i = int(metin.size()) - 1; i >= 0 && sonRakam < 0; --i)
        if (rakam(metin[i])) sonRakam = i;
    if (sonRakam >= 0) {
        const QStringList yer = MetniParcala(metin.mid(sonRakam + 1), QStringLiteral("/\\-_;*|"), true);
        if (yer.size() >= 2) {
            Adres.Il = yer[yer.size() - 1];
            Adres.Ilce = yer[yer.size() - 2];
        }
        metin.truncate(sonRakam + 1);
    }

    QStringList kelimeler = MetniParcala(metin, QStringLiteral(" ,.;"), true);
    for (int i = int(kelimeler.size()) - 1; i >= 0; --i) {
        if (kelimeler[i].size() > 4 && SadeceRakamMi(kelimeler[i])) {
            Adres.PostaKodu = kelimeler.takeAt(i);
            break;
        }
    }
    for (int i = int(kelimeler.size()) - 1; i >= 0; --i) {
        if (PostaKoduAnahtariMi(kelimeler[i])) {
            kelimeler.removeAt(i);
            break;
        }
    }

    QString birikim;
    for (const QString& kelime : kelimeler) {
        if (MahalleAnahtariMi(kelime))
            Adres.Mahalle = birikim.trimmed();
        else if (CaddeAnahtariMi(kelime))
            Adres.Cadde = birikim.trimmed();
        else if (SokakAnahtariMi(kelime))
            Adres.Sokak = birikim.trimmed();
        else {
            birikim += (birikim.isEmpty() ? QString() : QStringLiteral(" ")) + kelime;
            continue;
        }
        birikim.clear();
    }

    // What is left: free text, then the house and flat numbers ("NO:5 D:3" -> "5/3").
    QString kalan = BuyukHarfTR(birikim.trimmed());
    for (const char16_t* isaret :
         {u"DAİRE ", u"DAİRE:", u"DAİRE.", u"DAİRE;", u"DAİRE", u" D:", u" D.", u" D-", u" D "}) {
        const int yer = kalan.indexOf(QStringView(isaret));
        if (yer >= 0) kalan.replace(yer, int(QStringView(isaret).size()), QStringLiteral("/"));
    }
    for (const char16_t* isaret : {u"NO ", u"NO.", u"NO:"}) {
        const int yer = kalan.indexOf(QStringView(isaret));
        if (yer >= 0) kalan.remove(yer, int(QStringView(isaret).size()));
    }
    int son = int(kalan.size());
    while (son > 0 && (kalan[son - 1] == u' ' || rakam(kalan[son - 1]) || kalan[son - 1] == u'/' ||
                       kalan[son - 1] == u'\\'))
        --son;
    Adres.Diger = kalan.left(son);
    const QStringList numara = MetniParcala(kalan.mid(son), QStringLiteral("\\/ "), true);
    if (!numara.isEmpty()) Adres.Kapi = numara[0];
    if (numara.size() > 1) Adres.Daire = numara[1];
}

// ---- Provinces ----------------------------------------------------------------------------------

TIlListesi::TIlListesi() {
    // In the order of the published list, the newer provinces among the older ones.
    static const std::pair<const char16_t*, const char16_t*> iller[] = {
        {u"01", u"ADANA"},         {u"02", u"ADIYAMAN"},   {u"68", u"AKSARAY"},   {u"75", u"ARDAHAN"},
        {u"03", u"AFYON"},         {u"04", u"AĞRI"},       {u"05", u"AMASYA"},    {u"06", u"ANKARA"},
        {u"07", u"ANTALYA"},       {u"08", u"ARTVİN"},     {u"09", u"AYDIN"},     {u"10", u"BALIKESİR"},
        {u"74", u"BARTIN"},        {u"72", u"BATMAN"},     {u"69", u"BAYBURT"},   {u"11", u"BİLECİK"},
        {u"12", u"BİNGÖL"},        {u"13", u"BİTLİS"},     {u"14", u"BOLU"},      {u"15", u"BURDUR"},
        {u"16", u"BURSA"},         {u"17", u"ÇANAKKALE"},  {u"18", u"ÇANKIRI"},   {u"19", u"ÇORUM"},
        {u"20", u"DENİZLİ"},       {u"21", u"DİYARBAKIR"}, {u"81", u"DÜZCE"},     {u"22", u"EDİRNE"},
        {u"23", u"ELAZIĞ"},        {u"24", u"ERZİNCAN"},   {u"25", u"ERZURUM"},   {u"26", u"ESKİŞEHİR"},
        {u"27", u"GAZİANTEP"},     {u"28", u"GİRESUN"},    {u"29", u"GÜMÜŞHANE"}, {u"30", u"HAKKARİ"},
        {u"31", u"HATAY"},         {u"76", u"IĞDIR"},      {u"32", u"ISPARTA"},   {u"33", u"İÇEL"},
        {u"34", u"İSTANBUL"},      {u"35", u"İZMİR"},      {u"78", u"KARABÜK"},   {u"70", u"KARAMAN"},
        {u"36", u"KARS"},          {u"37", u"KASTAMONU"},  {u"38", u"KAYSERİ"},   {u"71", u"KIRIKKALE"},
        {u"39", u"KIRKLARELİ"},    {u"40", u"KIRŞEHİR"},   {u"79", u"KİLİS"},     {u"41", u"KOCAELİ"},
        {u"42", u"KONYA"},         {u"43", u"KÜTAHYA"},    {u"44", u"MALATYA"},   {u"45", u"MANİSA"},
        {u"46", u"KAHRAMANMARAŞ"}, {u"47", u"MARDİN"},     {u"48", u"MUĞLA"},     {u"49", u"MUŞ"},
        {u"50", u"NEVŞEHİR"},      {u"51", u"NİĞDE"},      {u"52", u"ORDU"},      {u"80", u"OSMANİYE"},
        {u"53", u"RİZE"},          {u"54", u"SAKARYA"},    {u"55", u"SAMSUN"},    {u"56", u"SİİRT"},
        {u"57", u"SİNOP"},         {u"58", u"SİVAS"},      {u"73", u"ŞIRNAK"},    {u"59", u"TEKİRDAĞ"},
        {u"60", u"TOKAT"},         {u"61", u"TRABZON"},    {u"62", u"TUNCELİ"},   {u"63", u"ŞANLIURFA"},
        {u"64", u"UŞAK"},          {u"65", u"VAN"},        {u"77", u"YALOVA"},    {u"66", u"YOZGAT"},
        {u"67", u"ZONGULDAK"},
    };
    fItems.reserve(std::size(iller));
    for (const auto& [plaka, il] : iller)
        Add(QString::fromUtf16(plaka), QString::fromUtf16(il));
}

TIlBilgisi& TIlListesi::GetItem(int Index) {
    if (Index < 0 || Index >= Count())
        throw Exception(QStringLiteral("Liste sınırları dışında (%1).").arg(Index));
    return fItems[std::size_t(Index)];
}

const TIlBilgisi& TIlListesi::GetItem(int Index) const {
    return const_cast<TIlListesi*>(this)->GetItem(Index);
}

void TIlListesi::SetItem(int Index, const TIlBilgisi& Item) {
    GetItem(Index) = Item;
}

TIlBilgisi& TIlListesi::Add(const QString& Plaka, const QString& Il) {
    fItems.push_back({Il, Plaka});
    return fItems.back();
}

QString TIlListesi::Plaka2Il(const QString& Plaka) const {
    for (const TIlBilgisi& b : fItems)
        if (b.Plaka == Plaka) return b.Il;
    return QString();
}

QString TIlListesi::Il2Plaka(const QString& IL) const {
    const QString ad = BuyukHarfTR(IL);
    for (const TIlBilgisi& b : fItems)
        if (b.Il == ad) return b.Plaka;
    return QString();
}

// ---- Document numbers ---------------------------------------------------------------------------

void BelgeNoAyristir(const QString& Metin, TBelgeNo& BelgeNo) {
    BelgeNo = TBelgeNo();
    int ilk = 0;
    while (ilk < Metin.size() && !rakam(Metin[ilk]))
        ++ilk;
    BelgeNo.Seri = Metin.left(ilk).trimmed();
    QByteArray rakamlar;
    for (int i = ilk; i < Metin.size(); ++i)
        if (rakam(Metin[i])) rakamlar += char(Metin[i].unicode());
    BelgeNo.HaneSayisi = int(rakamlar.size());
    Extended deger = 0;
    const char* bas = rakamlar.constData();
    const std::from_chars_result okunan = std::from_chars(bas, bas + rakamlar.size(), deger);
    BelgeNo.Sira = okunan.ec == std::errc() && std::isfinite(deger) ? deger : 0; // too long: 0
}

QString BelgeNoArttir(const QString& Metin, int Adim) {
    if (Metin.isEmpty()) return QStringLiteral("0000001");
    TBelgeNo no;
    BelgeNoAyristir(Metin, no);
    QString sayac = resimleBicimle(QStringLiteral("0"), no.Sira + Adim);
    if (no.HaneSayisi >= sayac.size())
        sayac.prepend(QString(std::min<qsizetype>(no.HaneSayisi - sayac.size(), 7), u'0'));
    const QString kirpik = Metin.trimmed();
    QString sonuc = no.Seri;
    // A series ending in the dash the counter follows ("FTS-0007") keeps its form: a blank there
    // would start a second series that sorts apart from the first.
    int ilk = 0;
    while (ilk < kirpik.size() && !rakam(kirpik[ilk]))
        ++ilk;
    const bool tireyeBitisik = ilk > 0 && kirpik[ilk - 1] == u'-';
    if (!no.Seri.isEmpty() && !tireyeBitisik && (kirpik.contains(u' ') || kirpik.contains(u'-')))
        sonuc += u' ';
    return sonuc + sayac;
}

} // namespace Donusumler
