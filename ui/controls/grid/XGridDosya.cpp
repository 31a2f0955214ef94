// The grid's files: the grid text (layout and content), the content format, the auto-save
// journal and its control record. Text is 8-bit in code page 1254, one record per CR LF line.
#include "ui/controls/grid/XGridDosya.h"

#include "core/lib/Cevirmeler.h"
#include "ui/controls/KodSayfasi1254.h"
#include "ui/controls/grid/XGrid.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cfloat>
#include <cstring>
#include <stdexcept>

namespace {

// A size read from a file: refused, as a reading error, when the grid would grow past its limits.
void BoyutDenetle(qint64 cols, qint64 rows) {
    // BoyutHatasi answers an empty string for an acceptable size. Its text travels in the
    // exception to the catch blocks of IzgaraMetniOku and IcerikMetniOku, which hand it out
    // through Hata and return false.
    const QString hata = TMurvaXGrid::BoyutHatasi(cols, rows);
    if (!hata.isEmpty()) throw std::invalid_argument(hata.toStdString());
}

int BoyutSiniri(int v) {
    // Single heights and widths are pulled into range instead of refused: -5 becomes 0, and a
    // value above EnFazlaBoyut becomes EnFazlaBoyut.
    return std::clamp(v, 0, TMurvaXGrid::EnFazlaBoyut);
}

QString Cp1254Oku(const QByteArray& b) {
    return Cp1254Metin(b);
}

QByteArray Cp1254Yaz(const QString& s) {
    return Cp1254Bayt(s);
}

// Line breaks and backslashes inside a value are escaped so that every record stays one line.
QString Kacir(const QString& s) {
    // Most values need no escaping and go back as they are. The backslash itself has to be escaped
    // too; otherwise a typed backslash followed by n would come back as a line break. Tabs pass
    // through unescaped, so readers must not cut a value at them.
    if (!s.contains(u'\\') && !s.contains(u'\n') && !s.contains(u'\r')) return s;
    QString o;
    for (QChar c : s) {
        if (c == u'\\')
            o += QStringLiteral("\\\\");
        else if (c == u'\n')
            o += QStringLiteral("\\n");
        else if (c == u'\r')
            o += QStringLiteral("\\r");
        else
            o += c;
    }
    return o;
}

QString KacisCoz(const QString& s) {
    // Reverses Kacir in one pass from left to right, taking escape pairs whole. Replacing one
    // escape after another would misread an escaped backslash that is followed by a plain n.
    if (!s.contains(u'\\')) return s;
    QString o;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar n = s[i + 1];
            // A backslash before some other character, or at the very end, is not an escape: it is
            // kept and the next character is read normally.
            if (n == u'n' || n == u'r' || n == u'\\') {
                o += n == u'n' ? u'\n' : n == u'r' ? u'\r' : u'\\';
                ++i;
                continue;
            }
        }
        o += s[i];
    }
    return o;
}

QList<QByteArray> Satirlar(const QByteArray& metin) {
    // Splitting at LF and then dropping the CR accepts both CR LF and bare LF endings.
    QList<QByteArray> l = metin.split('\n');
    for (QByteArray& s : l)
        if (s.endsWith('\r')) s.chop(1);
    // The last line's own ending leaves one empty piece behind, which is no record. Empty input
    // therefore gives an empty list, which the readers test for; empty lines in the middle stay in
    // the list.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

int Stil(const QFont& f) {
    // One bit per style: bold 1, italic 2, underline 4, strikeout 8, so bold and underlined is
    // stored as 5. StilUygula must use the same bits.
    return (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
}

void StilUygula(QFont& f, int s) {
    // All four styles are set, so a bit that is missing also switches its style off: 5 gives bold
    // and underline and clears italic and strikeout.
    f.setBold(s & 1);
    f.setItalic(s & 2);
    f.setUnderline(s & 4);
    f.setStrikeOut(s & 8);
}

// A stored colour as written: system colours come out negative.
QString RenkMetni(TColor c) {
    // A value with the top bit set is written through the signed type, so 0xFF00000F becomes
    // -16777201. RenkOku takes the same way back through int32_t.
    return QString::number(int32_t(c));
}

TColor QRenk(QColor q) {
    // Red goes into the lowest byte and blue into the third; alpha is dropped. Red 255, green 128,
    // blue 0 gives 0x0080FF, which is 33023.
    return TColor(q.red()) | TColor(q.green()) << 8 | TColor(q.blue()) << 16;
}

// Collects the grid text as records of key, tab, value and CR LF. The value is escaped but the key
// is not, so a key must contain no tab or line break.
struct Yazici {
    QString metin;
    void operator()(const QString& k, const QString& v) {
        metin += k + u'\t' + Kacir(v) + QStringLiteral("\r\n");
    }
    void operator()(const QString& k, long long v) { (*this)(k, QString::number(v)); }
};

} // namespace

// ---- grid text ------------------------------------------------------------------------------

QByteArray TXGridDosya::IzgaraMetni() const {
    // Writes the header, then the font and colour tables, then columns, then rows with their
    // cells. IzgaraMetniOku works through the lines once from the top, so this order matters: the
    // counts must come before what is stored by column or row, and the tables before the indexes
    // into them.
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Cizim = fGrid->Cizim();
    Yazici y;
    y(QStringLiteral("XGVer"), QStringLiteral("1.0"));
    y(QStringLiteral("Satır Sayısı"), Hucreler.RowCount());
    y(QStringLiteral("Sütun Sayısı"), Hucreler.ColCount());
    y(QStringLiteral("Satır Yüksekliği"), Izgara.DefaultRowHeight);
    y(QStringLiteral("Zemin Rengi"), RenkMetni(Izgara.Color));
    y(QStringLiteral("Font Adı"), Izgara.GridFont.family());
    y(QStringLiteral("Font Boyu"), Izgara.GridFont.pointSize());
    y(QStringLiteral("Font Rengi"), RenkMetni(QRenk(Izgara.GridFontRengi)));
    y(QStringLiteral("Font Stili"), Stil(Izgara.GridFont));
    y(QStringLiteral("Başlık Rengi"), RenkMetni(Izgara.FixedColor));
    y(QStringLiteral("Başlık Font Adı"), Izgara.FixedFont.family());
    y(QStringLiteral("Başlık Font Boyu"), Izgara.FixedFont.pointSize());
    y(QStringLiteral("Başlık Font Rengi"), RenkMetni(QRenk(Izgara.FixedFontRengi)));
    y(QStringLiteral("Başlık Font Stili"), Stil(Izgara.FixedFont));
    y(QStringLiteral("Dikey Hiza"), int(Cizim.DikeyHiza()));
    y(QStringLiteral("Sabit Satır"), Hucreler.FixedRows());
    y(QStringLiteral("Sabit Sütun"), Hucreler.FixedCols());
    y(QStringLiteral("Izgara Çizgileri"), Izgara.Ozellik(xoIzgaraCizgisi) ? 1 : 0);
    y(QStringLiteral("Fixed Yok"), Cizim.FixedYok() ? 1 : 0);

    // Fonts and colours are stored once each and referred to by position. The two lambdas add a
    // value on its first use and answer its index, so the loops below fill both lists before the
    // tables are written.
    QStringList fontlar, renkler;
    auto font = [&](const QString& ad) {
        if (!fontlar.contains(ad)) fontlar << ad;
        return int(fontlar.indexOf(ad));
    };
    // Colours are compared in their written form, so the list already holds exactly what the RT
    // records need.
    auto renk = [&](TColor c) {
        const QString s = RenkMetni(c);
        if (!renkler.contains(s)) renkler << s;
        return int(renkler.indexOf(s));
    };
    font(Izgara.GridFont.family());
    for (const auto& s : Hucreler.FSutunlar)
        font(s->YaziTipi.family());
    for (int r = 0; r < Hucreler.RowCount(); ++r)
        for (int c = 0; c < Hucreler.ColCount(); ++c)
            if (const TAlan* a = Hucreler.Objects(c, r)) font(a->Font.family());
    // Every colour that is later written through renk has to be registered in this pass. One first
    // met after the RT records are out would get an index past the stored table, and the reader
    // would drop it.
    renk(Izgara.Color);
    renk(Cizim.IzgaraCizgiRengi());
    renk(QRenk(Izgara.GridFontRengi));
    for (const auto& s : Hucreler.FSutunlar)
        for (TColor c : {s->Renk, QRenk(s->YaziRengi), s->CizgiRengiSol, s->CizgiRengiSag, s->CizgiRengiAlt,
                         s->CizgiRengiUst})
            renk(c);
    // Cells without an attribute object have no colours of their own and add nothing to the table.
    for (int r = 0; r < Hucreler.RowCount(); ++r)
        for (int c = 0; c < Hucreler.ColCount(); ++c)
            if (const TAlan* a = Hucreler.Objects(c, r))
                for (TColor k : {a->Renk, QRenk(a->FontRengi), a->CerceveRengiSol, a->CerceveRengiSag,
                                 a->CerceveRengiAlt, a->CerceveRengiust, a->CerceveRengiIc})
                    renk(k);
    // The position of a record is its index: the third FT line is font 2. The lists must not be
    // reordered from here on.
    for (const QString& f : fontlar)
        y(QStringLiteral("FT"), f);
    for (const QString& r : renkler)
        y(QStringLiteral("RT"), r);

    // Many fields are written only when they differ from a plain value. The reader fills a fresh
    // grid, so a missing record leaves the field as a new column has it.
    for (int i = 0; i < int(Hucreler.FSutunlar.size()); ++i) {
        const TMurvaXGridSutun& s = Hucreler.Sutun(i);
        y(QStringLiteral("St"), i);
        if (s.fGizli) y(QStringLiteral("StG"), 1);
        if (!s.Baslik().isEmpty()) y(QStringLiteral("StB"), s.Baslik());
        if (s.Hiza != taLeftJustify) y(QStringLiteral("StH"), int(s.Hiza));
        y(QStringLiteral("StR"), renk(s.Renk));
        // A width of 0 gets no record. The reader makes up for that by setting the width to 0 when
        // it meets the St line, before a possible StE.
        if (s.Width() != 0) y(QStringLiteral("StE"), s.Width());
        if (s.Tag) y(QStringLiteral("StT"), s.Tag);
        if (s.Tag1) y(QStringLiteral("StT1"), s.Tag1);
        if (s.GercekGenislik) y(QStringLiteral("StGG"), s.GercekGenislik);
        y(QStringLiteral("StFA"), font(s.YaziTipi.family()));
        y(QStringLiteral("StFR"), renk(QRenk(s.YaziRengi)));
        y(QStringLiteral("StFB"), s.YaziTipi.pointSize());
        if (!s.TagStr.isEmpty()) y(QStringLiteral("StTS"), s.TagStr);
        if (Stil(s.YaziTipi)) y(QStringLiteral("StFS"), Stil(s.YaziTipi));
        if (s.CizgiKalinligi) y(QStringLiteral("StÇK"), s.CizgiKalinligi);
        if (s.Cerceve) y(QStringLiteral("StÇ"), s.Cerceve);
        if (s.CizgiRengiSol) y(QStringLiteral("StÇS"), renk(s.CizgiRengiSol));
        if (s.CizgiRengiSag) y(QStringLiteral("StÇG"), renk(s.CizgiRengiSag));
        if (s.CizgiRengiAlt) y(QStringLiteral("StÇA"), renk(s.CizgiRengiAlt));
        if (s.CizgiRengiUst) y(QStringLiteral("StÇU"), renk(s.CizgiRengiUst));
    }
    // IzgaraMetniOku passes over the SG records; the widths it restores come from StE.
    for (int c = 0; c < Hucreler.ColCount(); ++c)
        y(QStringLiteral("SG"), Hucreler.ColWidths(c));
    for (int r = 0; r < Hucreler.RowCount(); ++r) {
        y(QStringLiteral("Sa"), r);
        // Row details exist only under advanced row control, and FSatirlar may be shorter than the
        // row count, so both are tested before it is indexed.
        if (Hucreler.GelismisSatirDenetimi() && r < int(Hucreler.FSatirlar.size())) {
            const TMurvaXGridSatir& s = Hucreler.FSatirlar[r];
            if (s.Gizli) y(QStringLiteral("SH"), 1);
            if (s.Tag) y(QStringLiteral("SZ"), s.Tag);
            if (s.GercekGenislik) y(QStringLiteral("SO"), s.GercekGenislik);
        }
        if (Hucreler.RowHeights(r) != Izgara.DefaultRowHeight)
            y(QStringLiteral("SY"), Hucreler.RowHeights(r));
        for (int c = 0; c < Hucreler.ColCount(); ++c) {
            // Su and M are written for each cell, empty ones included. The attribute records that
            // follow belong to the cell named by the last Sa and Su.
            y(QStringLiteral("Su"), c);
            y(QStringLiteral("M"), Hucreler.Cells(c, r));
            const TAlan* a = Hucreler.Objects(c, r);
            if (!a) continue;
            // R, FA, FR and FB are written for any cell with an attribute object, so such a cell
            // gets one again on reading even when its other fields are plain.
            y(QStringLiteral("R"), renk(a->Renk));
            if (a->HizaYatay != taLeftJustify) y(QStringLiteral("HY"), int(a->HizaYatay));
            if (a->HizaDikey != tlTop) y(QStringLiteral("HD"), int(a->HizaDikey));
            // Here -1 is the unwritten value, not 0, so a group head in row 0 or column 0 still
            // gets its record. The same holds for picture index 0 in RI.
            if (a->GrupBaskaniSatir != -1) y(QStringLiteral("BS"), a->GrupBaskaniSatir);
            if (a->GrupBaskaniSutun != -1) y(QStringLiteral("BC"), a->GrupBaskaniSutun);
            if (a->GrupSag) y(QStringLiteral("GS"), a->GrupSag);
            if (a->GrupAlt) y(QStringLiteral("GA"), a->GrupAlt);
            if (!a->Formul.trimmed().isEmpty()) y(QStringLiteral("F"), a->Formul);
            if (a->ResimIndex != -1) y(QStringLiteral("RI"), a->ResimIndex);
            if (a->CerceveKalinligi) y(QStringLiteral("ÇK"), a->CerceveKalinligi);
            if (a->Cerceve) y(QStringLiteral("Ç"), a->Cerceve);
            if (a->CerceveRengiSol) y(QStringLiteral("ÇS"), renk(a->CerceveRengiSol));
            if (a->CerceveRengiSag) y(QStringLiteral("ÇG"), renk(a->CerceveRengiSag));
            if (a->CerceveRengiAlt) y(QStringLiteral("ÇA"), renk(a->CerceveRengiAlt));
            if (a->CerceveRengiust) y(QStringLiteral("ÇU"), renk(a->CerceveRengiust));
            if (a->CerceveRengiIc) y(QStringLiteral("ÇI"), renk(a->CerceveRengiIc));
            if (a->Aci) y(QStringLiteral("MA"), a->Aci);
            y(QStringLiteral("FA"), font(a->Font.family()));
            y(QStringLiteral("FR"), renk(QRenk(a->FontRengi)));
            y(QStringLiteral("FB"), a->Font.pointSize());
            if (Stil(a->Font)) y(QStringLiteral("FS"), Stil(a->Font));
            // Written with up to seven significant digits, which hides the noise of widening the
            // float to double, and with a decimal comma: 1.5 becomes "1,5". The reader takes it
            // back through SayiMetniOku.
            if (a->KarakterAraligi != 0)
                y(QStringLiteral("KA"),
                  QString::number(double(a->KarakterAraligi), 'g', 7).replace(u'.', u','));
            if (a->KelimeBol) y(QStringLiteral("KB"), 1);
        }
    }
    // The whole text is converted at once, keys included. Keys such as "ÇK" are therefore code
    // page bytes in the file, and the reader decodes a line before it compares its key.
    return Cp1254Yaz(y.metin);
}

static TColor RenkOku(const QString& s) {
    // Goes through int32_t so that the negative numbers written by RenkMetni return to their
    // original bit pattern.
    return TColor(int32_t(TamsayiMetniOku(s)));
}

// Builds the text into a temporary grid and hands that over through IcerigiAl only after the last
// line has been read. On a refused text the answer is false, Hata holds the reason when it is
// given, and the real grid keeps its content.
bool TXGridDosya::IzgaraMetniOku(const QByteArray& metin, QString* Hata) {
    auto& Hucreler = fGrid->Hucreler();
    const QList<QByteArray> satirlar = Satirlar(metin);
    // Cuts only at the first tab, so tabs inside the value survive. A line without a tab gives an
    // empty key, which the main loop skips.
    auto ayir = [](const QByteArray& b, QString& k, QString& v) {
        const QString s = Cp1254Oku(b);
        const qsizetype t = s.indexOf(u'\t');
        k = t < 0 ? QString() : s.left(t);
        v = t < 0 ? QString() : KacisCoz(s.mid(t + 1));
    };
    QString k, v;
    // The empty test comes first because first() needs an element. The comma expression then fills
    // k and v and compares the key; the version value itself is not compared.
    if (satirlar.isEmpty() || (ayir(satirlar.first(), k, v), k != QStringLiteral("XGVer"))) {
        if (Hata) *Hata = QStringLiteral("Izgara dosyası okunamadı: ilk satır \"XGVer\" değil.");
        return false;
    }
    TMurvaXGrid g;
    // The flag is taken from the target grid. IcerigiAl later looks at it on the temporary grid to
    // decide whether to take over the row details.
    g.Hucreler().fGelismisSatirDenetimi = Hucreler.GelismisSatirDenetimi();
    g.Hucreler().setFixedCols(0);
    g.Hucreler().setFixedRows(0);
    g.Cizim().BeginUpdate();
    g.Hucreler().YenidenBoyutla(2, 2);
    QStringList fontlar, renkler;
    // Reading positions: St moves st, Sa moves sa and Su moves su. The records after them carry no
    // position of their own and apply to the column, row or cell named last.
    int st = 0, sa = 0, su = 0;
    auto sayi = [&] { return TamsayiMetniOku(v); };
    // Turns a table index into a colour. The index is checked against the RT records read so far;
    // with 5 colours, index 5 or -1 clears ok and the caller leaves its field as it was.
    auto renk = [&](bool& ok) {
        const int i = sayi();
        ok = i >= 0 && i < renkler.size();
        return ok ? RenkOku(renkler[i]) : TColor(0);
    };
    // A negative index is valid and stands for MS Sans Serif. An index past the table clears ok,
    // and the family is then left alone.
    auto fontAdi = [&](bool& ok) {
        const int i = sayi();
        ok = i < fontlar.size();
        return i < 0 ? QStringLiteral("MS Sans Serif") : ok ? fontlar[i] : QString();
    };
    // IzgaraMetni writes the enum values cast to int, so these numbers must stay in step with the
    // enums. An unknown number falls back to left, or to top for the vertical one.
    auto hiza = [](int n) { return n == 1 ? taRightJustify : n == 2 ? taCenter : taLeftJustify; };
    auto dikey = [](int n) { return n == 1 ? tlCenter : n == 2 ? tlBottom : tlTop; };
    try {
        for (const QByteArray& satir : satirlar) {
            // An unknown key changes nothing, because each branch below matches known names; a
            // text with extra records still loads.
            ayir(satir, k, v);
            if (k.isEmpty()) continue;
            bool ok = true;
            if (k == QStringLiteral("Satır Sayısı")) {
                const int n = sayi();
                // Each count is checked with the other one as it stands, before memory is taken
                // for it. From the 2 by 2 start, 100 rows are checked as 2 by 100 and then 30
                // columns as 30 by 100, so the final pair is checked as well.
                BoyutDenetle(g.Hucreler().fColCount, n);
                g.Hucreler().YenidenBoyutla(g.Hucreler().fColCount, n);
            } else if (k == QStringLiteral("Sütun Sayısı")) {
                const int n = sayi();
                BoyutDenetle(n, g.Hucreler().fRowCount);
                g.Hucreler().YenidenBoyutla(n, g.Hucreler().fRowCount);
            } else if (k == QStringLiteral("Satır Yüksekliği"))
                g.DefaultRowHeight = BoyutSiniri(sayi());
            else if (k == QStringLiteral("Zemin Rengi"))
                g.Color = RenkOku(v);
            else if (k == QStringLiteral("Font Adı"))
                g.GridFont.setFamily(v);
            else if (k == QStringLiteral("Font Boyu"))
                g.GridFont.setPointSize(std::max(1, sayi()));
            else if (k == QStringLiteral("Font Rengi"))
                g.GridFontRengi = RenkQ(RenkOku(v));
            else if (k == QStringLiteral("Font Stili"))
                StilUygula(g.GridFont, sayi());
            else if (k == QStringLiteral("Başlık Rengi"))
                g.FixedColor = RenkOku(v);
            else if (k == QStringLiteral("Başlık Font Adı"))
                g.FixedFont.setFamily(v);
            else if (k == QStringLiteral("Başlık Font Boyu"))
                g.FixedFont.setPointSize(std::max(1, sayi()));
            else if (k == QStringLiteral("Başlık Font Rengi"))
                g.FixedFontRengi = RenkQ(RenkOku(v));
            else if (k == QStringLiteral("Başlık Font Stili"))
                StilUygula(g.FixedFont, sayi());
            else if (k == QStringLiteral("Dikey Hiza"))
                g.Cizim().fDikeyHiza = dikey(sayi());
            else if (k == QStringLiteral("Sabit Satır"))
                g.Hucreler().setFixedRows(sayi());
            else if (k == QStringLiteral("Sabit Sütun"))
                g.Hucreler().setFixedCols(sayi());
            else if (k == QStringLiteral("Izgara Çizgileri"))
                g.setXGridOzellikleri(sayi() ? g.XGridOzellikleri() | XO(xoIzgaraCizgisi)
                                             : g.XGridOzellikleri() & ~XO(xoIzgaraCizgisi));
            else if (k == QStringLiteral("Fixed Yok"))
                g.Cizim().fFixedYok = sayi() != 0;
            else if (k == QStringLiteral("FT"))
                fontlar << v;
            else if (k == QStringLiteral("RT"))
                renkler << v;
            else if (k.startsWith(QStringLiteral("St"))) {
                // A bare St chooses the column. Its width is cleared here because IzgaraMetni
                // leaves out StE for a width of 0.
                if (k == QStringLiteral("St")) {
                    st = sayi();
                    if (st >= 0 && st < g.Hucreler().SutunSayisi()) g.Hucreler().fColWidths[st] = 0;
                    continue;
                }
                // Keeps the index into FSutunlar valid: in a grid of 3 columns, the records
                // following "St 7" are skipped until another St names an existing column.
                if (st < 0 || st >= g.Hucreler().SutunSayisi()) continue;
                TMurvaXGridSutun& s = *g.Hucreler().FSutunlar[st];
                // StB puts the title into row 0 of the column. In text from IzgaraMetni the M
                // record of that cell comes later and has the last word.
                if (k == QStringLiteral("StG"))
                    s.fGizli = sayi() != 0;
                else if (k == QStringLiteral("StB"))
                    g.Hucreler().setCells(st, 0, v);
                else if (k == QStringLiteral("StH"))
                    s.Hiza = hiza(sayi());
                else if (k == QStringLiteral("StR")) {
                    const TColor c = renk(ok);
                    if (ok) s.Renk = c;
                } else if (k == QStringLiteral("StE") || k == QStringLiteral("StSG"))
                    g.Hucreler().fColWidths[st] = BoyutSiniri(sayi());
                else if (k == QStringLiteral("StT"))
                    s.Tag = sayi();
                else if (k == QStringLiteral("StT1"))
                    s.Tag1 = sayi();
                else if (k == QStringLiteral("StGG"))
                    s.GercekGenislik = sayi();
                else if (k == QStringLiteral("StFA")) {
                    const QString f = fontAdi(ok);
                    if (ok) s.YaziTipi.setFamily(f);
                } else if (k == QStringLiteral("StFR")) {
                    const TColor c = renk(ok);
                    if (ok) s.YaziRengi = RenkQ(c);
                } else if (k == QStringLiteral("StFB"))
                    s.YaziTipi.setPointSize(std::max(1, sayi()));
                else if (k == QStringLiteral("StFS"))
                    StilUygula(s.YaziTipi, sayi());
                else if (k == QStringLiteral("StÇ"))
                    s.Cerceve = TCerceve(sayi());
                else if (k == QStringLiteral("StÇK"))
                    s.CizgiKalinligi = sayi();
                else if (k == QStringLiteral("StTS")) {
                    // An empty value leaves the text the column already has.
                    if (!v.isEmpty()) s.TagStr = v;
                } else if (k == QStringLiteral("StÇS") || k == QStringLiteral("StÇG") ||
                           k == QStringLiteral("StÇA") || k == QStringLiteral("StÇU")) {
                    // The four border colours differ only in the last letter of the key. It picks
                    // the field: S, G, A, and U for what remains.
                    const TColor c = renk(ok);
                    if (!ok) continue;
                    (k.endsWith(u'S')   ? s.CizgiRengiSol
                     : k.endsWith(u'G') ? s.CizgiRengiSag
                     : k.endsWith(u'A') ? s.CizgiRengiAlt
                                        : s.CizgiRengiUst) = c;
                }
            } else if (k == QStringLiteral("Sa"))
                sa = sayi();
            else if (k == QStringLiteral("SH") || k == QStringLiteral("SZ") || k == QStringLiteral("SO")) {
                // Satir may answer null, for instance when there is nothing kept for that row; the
                // record is then dropped.
                TMurvaXGridSatir* s = g.Hucreler().Satir(sa);
                if (!s) continue;
                if (k == QStringLiteral("SH"))
                    s->Gizli = sayi() != 0;
                else if (k == QStringLiteral("SZ"))
                    s->Tag = sayi();
                else
                    s->GercekGenislik = int16_t(sayi());
            } else if (k == QStringLiteral("SY")) {
                // The height goes straight into the array, so the row from the last Sa is checked
                // first.
                if (sa >= 0 && sa < g.Hucreler().fRowCount)
                    g.Hucreler().fRowHeights[sa] = BoyutSiniri(sayi());
            } else if (k == QStringLiteral("Su"))
                su = sayi();
            else if (k == QStringLiteral("M"))
                g.Hucreler().setCells(su, sa, v);
            else if (k == QStringLiteral("SG"))
                continue;
            else {
                // The key is checked before the attribute object is asked for, so an unknown key
                // cannot bring one into being. A new cell key needs an entry here and its own
                // branch below; without the branch it would end up in the final else and be read
                // as a colour.
                static const QStringList hucreAnahtarlari = {
                    QStringLiteral("R"),  QStringLiteral("HY"), QStringLiteral("HD"), QStringLiteral("BS"),
                    QStringLiteral("BC"), QStringLiteral("GS"), QStringLiteral("GA"), QStringLiteral("F"),
                    QStringLiteral("RI"), QStringLiteral("ÇK"), QStringLiteral("Ç"),  QStringLiteral("ÇS"),
                    QStringLiteral("ÇG"), QStringLiteral("ÇA"), QStringLiteral("ÇU"), QStringLiteral("ÇI"),
                    QStringLiteral("FA"), QStringLiteral("FR"), QStringLiteral("FB"), QStringLiteral("FS"),
                    QStringLiteral("MA"), QStringLiteral("KA"), QStringLiteral("KB")};
                if (!hucreAnahtarlari.contains(k)) continue;
                // Fetched again for each attribute record, using the current su and sa. Null means
                // there is no such cell, and the record is skipped.
                TAlan* a = g.Hucreler().Alan(su, sa, true);
                if (!a) continue;
                if (k == QStringLiteral("R")) {
                    const TColor c = renk(ok);
                    if (ok) a->Renk = c;
                } else if (k == QStringLiteral("HY"))
                    a->HizaYatay = hiza(sayi());
                else if (k == QStringLiteral("HD"))
                    a->HizaDikey = dikey(sayi());
                else if (k == QStringLiteral("BS"))
                    a->GrupBaskaniSatir = sayi();
                else if (k == QStringLiteral("BC"))
                    a->GrupBaskaniSutun = sayi();
                else if (k == QStringLiteral("GS"))
                    a->GrupSag = uint16_t(sayi());
                else if (k == QStringLiteral("GA"))
                    a->GrupAlt = uint16_t(sayi());
                else if (k == QStringLiteral("F"))
                    a->Formul = v;
                else if (k == QStringLiteral("RI"))
                    a->ResimIndex = sayi();
                else if (k == QStringLiteral("ÇK"))
                    a->CerceveKalinligi = sayi();
                else if (k == QStringLiteral("Ç"))
                    a->Cerceve = TCerceve(sayi());
                else if (k == QStringLiteral("FA")) {
                    const QString f = fontAdi(ok);
                    if (ok) a->Font.setFamily(f);
                } else if (k == QStringLiteral("FB"))
                    a->Font.setPointSize(std::max(1, sayi()));
                else if (k == QStringLiteral("FS"))
                    StilUygula(a->Font, sayi());
                else if (k == QStringLiteral("MA"))
                    a->Aci = sayi();
                else if (k == QStringLiteral("KA"))
                    a->KarakterAraligi = float(SayiMetniOku(v));
                else if (k == QStringLiteral("KB"))
                    a->KelimeBol = true;
                else {
                    // Only FR, ÇS, ÇG, ÇA, ÇU and ÇI get this far, and each holds a colour index.
                    // The last else takes ÇI.
                    const TColor c = renk(ok);
                    if (!ok) continue;
                    if (k == QStringLiteral("FR"))
                        a->FontRengi = RenkQ(c);
                    else if (k == QStringLiteral("ÇS"))
                        a->CerceveRengiSol = c;
                    else if (k == QStringLiteral("ÇG"))
                        a->CerceveRengiSag = c;
                    else if (k == QStringLiteral("ÇA"))
                        a->CerceveRengiAlt = c;
                    else if (k == QStringLiteral("ÇU"))
                        a->CerceveRengiust = c;
                    else
                        a->CerceveRengiIc = c;
                }
            }
        }
    } catch (const std::invalid_argument& e) {
        // The temporary grid is thrown away with whatever was read so far; nothing has reached
        // fGrid yet.
        if (Hata) *Hata = QString::fromStdString(e.what());
        return false;
    }
    // Closes the BeginUpdate made on the temporary grid before its content is handed over.
    g.Cizim().EndUpdate();
    IcerigiAl(g);
    return true;
}

// Takes the content of g by moving its containers. Afterwards g is an empty shell that the caller
// may only destroy.
void TXGridDosya::IcerigiAl(TMurvaXGrid& g) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    auto& Duzenleyici = fGrid->Duzenleyici();
    auto& Cizim = fGrid->Cizim();
    // Done while the old cells are still in place, because the open editor stands on one of them.
    if (Izgara.EditorGorunur) Duzenleyici.EditorGizle();
    // Cells, attributes, row order, sizes and counts are one set. No other method is called on the
    // target between these assignments, so nothing sees new cells with old counts.
    Hucreler.fCells = std::move(g.Hucreler().fCells);
    Hucreler.fObjects = std::move(g.Hucreler().fObjects);
    Hucreler.fSatirYeri = std::move(g.Hucreler().fSatirYeri);
    Hucreler.fSatirSirasiKarisik = g.Hucreler().fSatirSirasiKarisik;
    Hucreler.fColWidths = std::move(g.Hucreler().fColWidths);
    Hucreler.fRowHeights = std::move(g.Hucreler().fRowHeights);
    Hucreler.fColCount = g.Hucreler().fColCount;
    Hucreler.fRowCount = g.Hucreler().fRowCount;
    Hucreler.fFixedCols = g.Hucreler().fFixedCols;
    Hucreler.fFixedRows = g.Hucreler().fFixedRows;
    Izgara.DefaultRowHeight = g.DefaultRowHeight;
    Izgara.Color = g.Color;
    Izgara.GridFont = g.GridFont;
    Izgara.GridFontRengi = g.GridFontRengi;
    Izgara.FixedColor = g.FixedColor;
    Izgara.FixedFont = g.FixedFont;
    Izgara.FixedFontRengi = g.FixedFontRengi;
    Cizim.fDikeyHiza = g.Cizim().fDikeyHiza;
    Cizim.fFixedYok = g.Cizim().fFixedYok;
    // Takes over a single option bit. The text carries only xoIzgaraCizgisi, so the target's other
    // options must stay as they are.
    Izgara.setXGridOzellikleri((Izgara.XGridOzellikleri() & ~XO(xoIzgaraCizgisi)) |
                               (g.XGridOzellikleri() & XO(xoIzgaraCizgisi)));
    Hucreler.FSutunlar = std::move(g.Hucreler().FSutunlar);
    // The columns still point to the temporary grid they were made for. Without this they would
    // hold a dangling pointer as soon as g is destroyed.
    for (auto& s : Hucreler.FSutunlar)
        s->fGrid = fGrid;
    if (g.Hucreler().fGelismisSatirDenetimi) Hucreler.FSatirlar = std::move(g.Hucreler().FSatirlar);
    // The cursor goes to the first cell outside the fixed area, or to the last one when all are
    // fixed: 3 fixed columns out of 3 give min(3, 2), so column 2.
    const int ilkSutun = std::min(Hucreler.FixedCols(), Hucreler.ColCount() - 1);
    const int ilkSatir = std::min(Hucreler.FixedRows(), Hucreler.RowCount() - 1);
    Secim.Yerlestir(ilkSutun, ilkSatir);
    Yerlesim.setPencere(ilkSutun, ilkSatir);
    Secim.SecimiUnut();
    // The containers of g have been moved out. Zero counts stop it from reporting rows and columns
    // it no longer holds until it is destroyed.
    g.Hucreler().fColCount = g.Hucreler().fRowCount = 0;
    // Size, scroll bars and repaint come last, when content, cursor and window already agree.
    Hucreler.SizeChanged();
    Yerlesim.GuncelleKaydirma();
    Izgara.viewport()->update();
}

bool TXGridDosya::StringStreamKaydet(QIODevice& Stream) const {
    // No length is written, and StringStreamYukle reads to the end of the device, so this form has
    // to be the last thing in a stream. StreamKaydet is the one that can be followed by other
    // data.
    const QByteArray b = IzgaraMetni();
    return Stream.write(b) == b.size();
}

bool TXGridDosya::StringStreamYukle(QIODevice& Stream, QString* Hata) {
    return IzgaraMetniOku(Stream.readAll(), Hata);
}

bool TXGridDosya::StreamKaydet(QIODevice& Stream) const {
    const QByteArray b = IzgaraMetni();
    // The text is preceded by its length in bytes, lowest byte first: 300 is stored as 44, 1, 0,
    // 0.
    const uint32_t n = uint32_t(b.size());
    char uz[4];
    for (int i = 0; i < 4; ++i)
        uz[i] = char((n >> (8 * i)) & 0xFF);
    return Stream.write(uz, 4) == 4 && Stream.write(b) == b.size();
}

bool TXGridDosya::StreamYukle(QIODevice& Stream, QString* Hata) {
    // Reads exactly the length and that many bytes, leaving the device at whatever follows the
    // grid.
    const QByteArray uz = Stream.read(4);
    if (uz.size() != 4) {
        if (Hata) *Hata = QStringLiteral("Izgara verisi eksik.");
        return false;
    }
    uint32_t n = 0;
    // The step through uint8_t matters where char is signed: byte 200 would otherwise be widened
    // as -56 and set all the higher bits.
    for (int i = 0; i < 4; ++i)
        n |= uint32_t(uint8_t(uz[i])) << (8 * i);
    const QByteArray b = Stream.read(qint64(n));
    // Fewer bytes than announced means a cut stream, refused before parsing. A length of 0 passes
    // here, but IzgaraMetniOku refuses it for lack of a first line.
    if (uint32_t(b.size()) != n) {
        if (Hata) *Hata = QStringLiteral("Izgara verisi eksik.");
        return false;
    }
    return IzgaraMetniOku(b, Hata);
}

bool TXGridDosya::DosyayaKaydet(const QString& DosyaAdi) const {
    QFile::remove(DosyaAdi);
    QSaveFile f(DosyaAdi);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(IzgaraMetni());
    return f.commit();
}

// A file that cannot be opened and a text that cannot be read both come back as false with a
// reason in Hata, and the grid is unchanged in both cases.
bool TXGridDosya::DosyadanYukle(const QString& DosyaAdi, QString* Hata) {
    QFile f(DosyaAdi);
    if (!f.open(QIODevice::ReadOnly)) {
        if (Hata) *Hata = QStringLiteral("Dosya açılamadı: %1").arg(DosyaAdi);
        return false;
    }
    return IzgaraMetniOku(f.readAll(), Hata);
}

// ---- content format -------------------------------------------------------------------------

QByteArray TXGridDosya::IcerikMetni() const {
    // The first line is "columns,rows", then come "cw column,width" lines, then "column,row,text"
    // for the filled cells: for example "3,2", "cw 0,64", "1,0,Toplam". Empty cells are left out;
    // the reader clears the grid first, so they come back empty.
    auto& Hucreler = fGrid->Hucreler();
    QString s = QString::number(Hucreler.ColCount()) + u',' + QString::number(Hucreler.RowCount()) +
                QStringLiteral("\r\n");
    for (int c = 0; c < Hucreler.ColCount(); ++c)
        s += QStringLiteral("cw ") + QString::number(c) + u',' + QString::number(Hucreler.ColWidths(c)) +
             QStringLiteral("\r\n");
    for (int r = 0; r < Hucreler.RowCount(); ++r)
        for (int c = 0; c < Hucreler.ColCount(); ++c)
            if (!Hucreler.Cells(c, r).isEmpty())
                s += QString::number(c) + u',' + QString::number(r) + u',' + Kacir(Hucreler.Cells(c, r)) +
                     QStringLiteral("\r\n");
    return Cp1254Yaz(s);
}

bool TXGridDosya::IcerikMetniOku(const QByteArray& metin, QString* Hata) {
    auto& Hucreler = fGrid->Hucreler();
    auto& Islemler = fGrid->Islemler();
    const QList<QByteArray> satirlar = Satirlar(metin);
    if (satirlar.isEmpty()) {
        if (Hata) *Hata = QStringLiteral("İçerik dosyası boş.");
        return false;
    }
    // Cuts at the first two spaces or commas and leaves the rest whole, so "2,5,a, b" gives 2, 5
    // and "a, b", and "cw 3,64" gives cw, 3 and 64. An empty first or second part counts as 0.
    auto alanlar = [](const QString& s) {
        QString a[3];
        int n = 0, i = 0;
        for (; i < s.size() && n < 2; ++i) {
            if (s[i] == u' ' || s[i] == u',')
                ++n;
            else
                a[n] += s[i];
        }
        a[2] = s.mid(i);
        for (int k = 0; k < 2; ++k)
            if (a[k].isEmpty()) a[k] = QStringLiteral("0");
        return std::array<QString, 3>{a[0], a[1], a[2]};
    };
    // Throws on anything but a whole number. The catch below turns this into a false answer while
    // the old content is still in place.
    auto tamsayi = [](const QString& s) {
        bool ok = false;
        const int v = s.toInt(&ok);
        if (!ok) throw std::invalid_argument("'" + s.toStdString() + "' is not a valid integer value");
        return v;
    };
    // Read whole before the grid is touched.
    struct Hucre {
        // For a width record m holds the width as text and r is unused; genislik tells the two
        // kinds apart.
        int c, r;
        QString m;
        bool genislik;
    };
    std::vector<Hucre> hucreler;
    int cols = 0, rows = 0;
    try {
        const auto ilk = alanlar(Cp1254Oku(satirlar.first()));
        cols = tamsayi(ilk[0]);
        rows = tamsayi(ilk[1]);
        // The size is checked before the remaining lines are read and long before the grid is
        // resized.
        BoyutDenetle(cols, rows);
        for (qsizetype i = 1; i < satirlar.size(); ++i) {
            const auto a = alanlar(Cp1254Oku(satirlar[i]));
            if (a[0] == QStringLiteral("cw"))
                hucreler.push_back({tamsayi(a[1]), 0, a[2].isEmpty() ? QStringLiteral("0") : a[2], true});
            else
                hucreler.push_back({tamsayi(a[0]), tamsayi(a[1]), KacisCoz(a[2]), false});
            // The width is converted once just to test it. The loop after Temizle_Ic can then call
            // toInt without a check, at a point where the old content is already gone.
            if (hucreler.back().genislik) tamsayi(hucreler.back().m);
        }
    } catch (const std::invalid_argument& e) {
        if (Hata) *Hata = QString::fromStdString(e.what());
        return false;
    }
    // The order counts: clear, then resize, then fill, so that each stored cell finds its place.
    Islemler.Temizle_Ic();
    Hucreler.YenidenBoyutla(cols, rows);
    for (const Hucre& h : hucreler) {
        if (h.genislik)
            Hucreler.setColWidths(h.c, h.m.toInt());
        else
            Hucreler.setCells(h.c, h.r, h.m);
    }
    return true;
}

bool TXGridDosya::IcerikKaydet(const QString& DosyaAdi) const {
    // QSaveFile writes to a temporary file and replaces the target only on commit. A write that
    // failed makes commit answer false, and an existing file is left as it was.
    QSaveFile f(DosyaAdi);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(IcerikMetni());
    return f.commit();
}

bool TXGridDosya::IcerikYukle(const QString& DosyaAdi, QString* Hata) {
    // A file that will not open raises an exception, whereas bad content comes back as false with
    // Hata; callers have to handle both.
    QFile f(DosyaAdi);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Dosya açılamadı: %1").arg(DosyaAdi).toStdString());
    return IcerikMetniOku(f.readAll(), Hata);
}

// ---- auto-save journal ----------------------------------------------------------------------

QByteArray TOtomatikKayitFormati::Yaz() const {
    // Ten bytes of the long double are copied as they lie in memory, which is the full value only
    // for the 80-bit type with its 64-bit mantissa. A platform with another long double must not
    // compile this.
    static_assert(LDBL_MANT_DIG == 64, "the voucher number is kept as an 80-bit float");
    // Zero filling gives byte 1 and the unused tails of the strings a fixed value. The last field
    // ends at byte 135, so Boyut must be at least 136.
    QByteArray b(Boyut, '\0');
    // Writes a length byte followed by at most oda bytes and cuts what is longer. For FirmaKodu
    // the length is at 4 and the text at 5 to 24, which leaves 25 for FisTipi.
    auto kisa = [&](int at, int oda, const QByteArray& s) {
        const int n = int(std::min<qsizetype>(s.size(), oda));
        b[at] = char(n);
        std::memcpy(b.data() + at + 1, s.constData(), size_t(n));
    };
    b[0] = KayitDurumu ? 1 : 0;
    // The lower byte comes first: 2024 is 0x07E8, stored as 232 and 7. Oku puts the two together
    // in the same order.
    b[2] = char(FirmaYili & 0xFF);
    b[3] = char((FirmaYili >> 8) & 0xFF);
    kisa(4, 20, FirmaKodu);
    b[25] = char(FisTipi);
    kisa(26, 13, Tarih);
    std::memcpy(b.data() + 40, &FisNo, 10);
    kisa(50, 50, Aciklama);
    kisa(101, 34, KasaKodu);
    return b;
}

TOtomatikKayitFormati TOtomatikKayitFormati::Oku(const QByteArray& b) {
    TOtomatikKayitFormati k;
    // A short or empty record gives the default values; no field is read from a partial one.
    if (b.size() < Boyut) return k;
    auto kisa = [&](int at, int oda) {
        // The stored length is capped by the room of the field, so a damaged length byte of 255
        // cannot draw in the fields behind it.
        const int n = std::min(int(uint8_t(b[at])), oda);
        return b.mid(at + 1, n);
    };
    k.KayitDurumu = b[0] != 0;
    k.FirmaYili = int16_t(uint8_t(b[2]) | uint8_t(b[3]) << 8);
    k.FirmaKodu = kisa(4, 20);
    k.FisTipi = int8_t(b[25]);
    k.Tarih = kisa(26, 13);
    // Only 10 bytes are copied, but a long double usually takes more; starting from 0 gives the
    // rest a defined value.
    long double f = 0;
    std::memcpy(&f, b.constData() + 40, 10);
    k.FisNo = f;
    k.Aciklama = kisa(50, 50);
    k.KasaKodu = kisa(101, 34);
    return k;
}

void TXGridOtomatikKayit::setOtomatikKayitDosyasi(const QString& Ad) {
    // An empty name stores the empty path and stops; OtomatikKayit_Basla then refuses to start.
    fOtomatikKayitDosyasi = Ad;
    if (Ad.isEmpty()) return;
    const QFileInfo fi(Ad);
    // The folder is made in advance because opening a file for writing does not create missing
    // folders.
    QDir().mkpath(fi.absolutePath());
    const QString ad = fi.fileName();
    const qsizetype nokta = ad.lastIndexOf(u'.');
    // The control record sits beside the journal, under the name up to its last dot plus a tilde:
    // "kayit.v2.txt" gives "kayit.v2~" and "kayit" gives "kayit~".
    fOtomatikKayitKontrolDosyasi = fi.absolutePath() + u'/' + (nokta >= 0 ? ad.left(nokta) : ad) + u'~';
}

void TXGridOtomatikKayit::TamKayitYaz() {
    // Replaces the journal with a snapshot of all cells outside the fixed area, one line each with
    // column, row and text. Empty cells are written too, so that loading also empties cells that
    // hold something else.
    auto& Hucreler = fGrid->Hucreler();
    QString s;
    for (int r = Hucreler.FixedRows(); r < Hucreler.RowCount(); ++r)
        for (int c = Hucreler.FixedCols(); c < Hucreler.ColCount(); ++c)
            s += QString::number(c) + u'\t' + QString::number(r) + u'\t' + Kacir(Hucreler.Cells(c, r)) +
                 QStringLiteral("\r\n");
    // The earlier journal stays valid until commit succeeds. A failure to open, write or commit
    // raises an exception.
    QSaveFile f(fOtomatikKayitDosyasi);
    if (!f.open(QIODevice::WriteOnly) || f.write(Cp1254Yaz(s)) < 0 || !f.commit())
        throw std::runtime_error(
            QStringLiteral("Kayıt dosyası yazılamadı: %1").arg(fOtomatikKayitDosyasi).toStdString());
}

void TXGridOtomatikKayit::AlanDegisikligiKaydet(int c, int r) {
    auto& Hucreler = fGrid->Hucreler();
    // Nothing is logged before OtomatikKayit_Basla has run or while OtomatikYukleme is set, so
    // that loading does not write back into the journal being read.
    if (!fOtomatikKayit || OtomatikYukleme) return;
    QFile f(fOtomatikKayitDosyasi);
    if (!f.open(QIODevice::Append))
        throw std::runtime_error(
            QStringLiteral("Kayıt dosyası yazılamadı: %1").arg(fOtomatikKayitDosyasi).toStdString());
    // Appends one line instead of rewriting the journal. The same cell may appear many times;
    // OtomatikKayit_Yukle replays the lines in order, so the latest one wins.
    f.write(Cp1254Yaz(QString::number(c) + u'\t' + QString::number(r) + u'\t' + Kacir(Hucreler.Cells(c, r)) +
                      QStringLiteral("\r\n")));
    // The journal is closed first so that its line has left the buffer before the control record
    // is changed.
    f.close();
    OtomatikKayit_KontrolDosyasiKayit(false);
}

void TXGridOtomatikKayit::OtomatikKayit_Basla() {
    auto& Secim = fGrid->Secim();
    if (OtomatikYukleme || fOtomatikKayitDosyasi.isEmpty()) return;
    fOtomatikKayit = true;
    // Changes are told against the snapshot: the cell under the cursor counts from now.
    Secim.IzlemeyeAl(Secim.Col(), Secim.Row());
    // The snapshot comes before the control record. KayitDurumu is true right after a start and
    // turns false with the first logged change.
    TamKayitYaz();
    OtomatikKayit_KontrolDosyasiKayit(true);
}

void TXGridOtomatikKayit::OtomatikKayit_Sil() {
    // Removes the journal alone; the control record and fOtomatikKayit stay as they are.
    if (QFile::exists(fOtomatikKayitDosyasi)) QFile::remove(fOtomatikKayitDosyasi);
}

// Reads and checks the whole journal before touching the grid, then applies it on top of the
// present cells. Rows are added where needed; the column count stays.
bool TXGridOtomatikKayit::OtomatikKayit_Yukle(QString* Hata) {
    auto& Hucreler = fGrid->Hucreler();
    auto& Cizim = fGrid->Cizim();
    QFile f(fOtomatikKayitDosyasi);
    if (!f.open(QIODevice::ReadOnly)) {
        if (Hata) *Hata = QStringLiteral("Dosya açılamadı: %1").arg(fOtomatikKayitDosyasi);
        return false;
    }
    struct Satir {
        int c, r;
        QString m;
    };
    std::vector<Satir> liste;
    for (const QByteArray& b : Satirlar(f.readAll())) {
        const QStringList p = Cp1254Oku(b).split(u'\t');
        bool okc = true, okr = true;
        const int c = p.size() > 0 ? p[0].trimmed().toInt(&okc) : -1;
        const int r = p.size() > 1 ? p[1].trimmed().toInt(&okr) : -1;
        // Column and row must both be numbers. One line that breaks this, even an empty one,
        // refuses the whole load. Two parts are enough and mean an empty text.
        if (!okc || !okr || p.size() < 2) {
            if (Hata) *Hata = QStringLiteral("Kayıt dosyasında bozuk satır: %1").arg(Cp1254Oku(b));
            return false;
        }
        // The sum is made in 64 bits, since r + 1 would overflow an int at its largest value.
        if (r >= 0 && !TMurvaXGrid::BoyutHatasi(Hucreler.ColCount(), qint64(r) + 1).isEmpty()) {
            if (Hata) *Hata = TMurvaXGrid::BoyutHatasi(Hucreler.ColCount(), qint64(r) + 1);
            return false;
        }
        // Text parts after the second tab are joined again, because Kacir leaves tabs in the text:
        // 3, 7, a, b becomes column 3, row 7 with "a", tab, "b".
        liste.push_back({c, r, p.size() > 2 ? KacisCoz(p.mid(2).join(u'\t')) : QString()});
    }
    Cizim.BeginUpdate();
    for (const Satir& s : liste) {
        // Negative positions pass the check above and are ignored here instead of refusing the
        // journal.
        if (s.c < 0 || s.r < 0) continue;
        // Grows just far enough for the current line: row 12 in a grid of 10 rows makes it 13.
        // BeginUpdate and EndUpdate enclose all these resizes.
        if (s.r >= Hucreler.RowCount()) Hucreler.YenidenBoyutla(Hucreler.ColCount(), s.r + 1);
        Hucreler.setCells(s.c, s.r, s.m);
    }
    Cizim.EndUpdate();
    return true;
}

TOtomatikKayitFormati TXGridOtomatikKayit::OtomatikKayit_Kontrol() const {
    QFile f(fOtomatikKayitKontrolDosyasi);
    // A missing control file gives the same default record as one that is too short.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return TOtomatikKayitFormati::Oku(f.read(TOtomatikKayitFormati::Boyut));
}

void TXGridOtomatikKayit::OtomatikKayit_KontrolDosyasiKayit(bool KayitYapildi) {
    // Only the state is set here; the other fields are written as OtomatikKayitFormati currently
    // holds them.
    OtomatikKayitFormati.KayitDurumu = KayitYapildi;
    QFile f(fOtomatikKayitKontrolDosyasi);
    // ReadWrite creates the file when it is missing and does not empty an existing one. The record
    // has a fixed size, so writing from position 0 covers the old one exactly.
    if (!f.open(QIODevice::ReadWrite))
        throw std::runtime_error(
            QStringLiteral("Kontrol dosyası yazılamadı: %1").arg(fOtomatikKayitKontrolDosyasi).toStdString());
    f.seek(0);
    f.write(OtomatikKayitFormati.Yaz());
}

void TXGridOtomatikKayit::DegisiklikBildir() {
    TMurvaXGrid& Izgara = *fGrid;
    // Tells of a change that belongs to no single cell, hence -1, -1. The handler runs before the
    // snapshot, so whatever it alters in the cells is saved with it.
    if (Izgara.OnDegisti) Izgara.OnDegisti(fGrid, -1, -1);
    if (fOtomatikKayit && !OtomatikYukleme) {
        // No single line could describe such a change, so the journal is written anew, which also
        // drops the lines appended so far.
        TamKayitYaz();
        OtomatikKayit_KontrolDosyasiKayit(false);
    }
}
