#!/usr/bin/env python3
"""Writes the four RTF risk form templates of the printing program into data/
(RBTF103.RTF, RBTF104.RTF, RBTF107.RTF, RBTF108.RTF): one table a form, 7-bit
RTF text with code page 1254, a placeholder "$$n#" in every cell the program
fills. Run from the repository root."""

import os

W = 10466  # table width in twips (A4 less margins)


def rtf_text(s):
    out = []
    for ch in s:
        if ch in '\\{}':
            out.append('\\' + ch)
        elif ch == '\n':
            out.append('\\line ')
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                b = ch.encode('cp1254')
                out.append("\\'%02x" % b[0])
            except UnicodeEncodeError:
                out.append('\\u%d?' % ord(ch))
    return ''.join(out)


def row(cells, bold=False, widths=None):
    n = len(cells)
    if widths is None:
        widths = [W // n] * n
    x = 0
    parts = ['\\trowd\\trgaph60\\trleft0']
    for w in widths:
        x += w
        parts.append('\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10'
                     '\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx%d' % x)
    parts.append('\n')
    for c in cells:
        parts.append('\\pard\\intbl\\ql\\f0\\fs16%s %s\\b0\\cell\n' % ('\\b' if bold else '', rtf_text(c)))
    parts.append('\\row\n')
    return ''.join(parts)


def heading(text):
    return row([text], bold=True)


def document(rows, title):
    head = ('{\\rtf1\\ansi\\ansicpg1254\\deff0\\deflang1055'
            '{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}}\n'
            '\\paperw11906\\paperh16838\\margl720\\margr720\\margt720\\margb720\n'
            '{\\info{\\title ' + rtf_text(title) + '}}\n')
    return head + ''.join(rows) + '\\pard\\par\n}\n'


def p(n):
    return '$$%d#' % n


def rc2013():
    r = []
    r.append(row(['', 'RİSKLİ YAPILARIN TESPİT EDİLMESİNE İLİŞKİN ESASLARA GÖRE RİSKLİ BİNA TESPİT RAPORU '
                  'İNCELEME FORMU (BETONARME BİNALAR)', 'Yapı Kimlik Numarası\n'], bold=True,
                 widths=[1500, 6966, 2000]))
    r.append(row(['FORMU DOLDURAN İDARE', '']))
    r.append(heading('I. GENEL BİLGİLER'))
    r.append(row(['Tespiti Yaptıran Malikin Adı ve Soyadı:', 'Toplam Konut Birim Adedi:', '', 'Binanın Yapım Yılı', '']))
    r.append(row(['Binanın/Sitenin Adı - Adresi (İlçe - İl / Belediyesi):', 'Toplam İşyeri Birim Adedi:', '',
                  'Parsel No:', '']))
    r.append(row(['', 'Toplam Birim Adedi:', '', 'Ada No:', '']))
    r.append(row(['Binanın Coğrafi Bilgileri (DD Dakika-ondalık ):', 'Blok Adı:', '', 'Pafta No:', '']))
    r.append(row(['İncelemeyi Yapan Lisanslı Kuruluş:', 'Ulusal Adres Veri Tabanı Bina Kodu:']))
    r.append(heading('II. MEVCUT TAŞIYICI SİSTEM BİLGİLERİ'))
    r.append(row(['Bina boyutları (yaklaşık) (m)', p(1), 'Kat adedi', p(2), 'Ortalama kat yüksekliği (m)', p(3)]))
    r.append(row(['Binanın Yüksekliği', p(4), 'Taşıyıcı Sistem Tipi', p(5), 'Döşeme Sistem Tipi', p(6)]))
    r.append(row(['Kritik Katın Yeri (Mimari Katı)', p(7), 'Kritik Kat Alanı (m²)', p(8),
                  'Toplam Yapı Alanı (m²)', p(9)]))
    r.append(heading('III. BİNADAN BİLGİ TOPLAMA'))
    r.append(row(['Deprem bölgesi', p(10), 'Seçilen Bilgi Düzeyi', p(11), 'Binanın Projesi', p(12)]))
    r.append(row(['Mevcut Beton Dayanımı (MPa)', p(13), 'Mevcut donatı tipi (BÇI – BÇIII)', p(14),
                  'Donatı Korozyonu Var mı?', p(15)]))
    r.append(row(['Alınan Toplam Karot Sayısı Kaçtır?', p(16), 'Düşey Eleman Düzensizliği Var mı)', p(17),
                  'Binada Çıkma Var mı?', p(18)]))
    r.append(row(['Dolgu Duvar Etkisi Deprem Kuvveti Hesabında Dikkate Alındı mı? (RBTE Madde3.5.2.)', p(19),
                  'Kolonlarda Sargı Koşulu (RBTE Tablo2-Tablo3) Sağlıyor mu?', p(20), 'Zemin Sınıfı Nedir?', p(21)]))
    r.append(heading('IV. MEVCUT DURUM PERFORMANS ANALİZ SONUÇLARI'))
    r.append(row(['Kritik Kattaki Perde ve Kolon Eksenel Gerilme Ortalaması Nedir?', p(22),
                  'Kritik Katta Riskli Elemanların Kat Kesme Kuvvetine Oranı Nedir?', p(23)]))
    r.append(row(['Perdelerin Tabanında Elde Edilen Kesme Kuvveti Toplamının, Binanın Tümü İçin Elde Edilen Taban '
                  'Kesme Kuvvetine Oranı', p(24), 'Kritik Kattaki En Büyük “m” Değeri En Büyük Öteleme Oranı',
                  'm', 'δ/h']))
    r.append(row(['', '', '', p(25), p(26)]))
    r.append(row(['Binanın Periyodu (sn) Nedir?', p(27), 'Katlar İçerisinde Hesaplanan En Büyük Kat Öteleme Oranı',
                  p(28)]))
    r.append(row(['Hesaplamada Kullanılan Programın Adı ve Sürüm Numarası', 'MELVORA\n' + p(32),
                  'En Büyük Kat Öteleme Oranı Hangi Katta Oluşmuştur?', p(29)]))
    r.append(row(['V. SONUÇ :\n' + p(30), "( RBTY'ye göre riskli bulunmayan binalarda DBYBHY 7.7.3'te belirtilen "
                  'can güvenliği performans düzeyinin sağlandığı sonucu çıkarılamaz.)']))
    r.append(row(['Açıklamalar (Bina “Riskli” olarak tespit edildi ise gerekçesi) :\n' + p(31)]))
    r.append(row(['Değerlendirme Formunu Oluşturan Yetkili Kuruluş / Yetkili Mühendis (isim, imza, tarih)',
                  'Değerlendirme Formunu İnceleyen / Mühendis (isim, imza, tarih)']))
    return document(r, 'RBTF 2013 BETONARME')


def rc2019():
    r = []
    r.append(row(['', 'RİSKLİ YAPILARIN TESPİT EDİLMESİNE İLİŞKİN ESASLAR (RYTEİE 2019)\nBETONARME AZ KATLI BİNA\n'
                  'RİSKLİ BİNA TESPİT RAPORU İNCELEME FORMU', 'Yapı Kimlik Numarası\n'], bold=True,
                 widths=[1500, 6966, 2000]))
    r.append(heading('1. GENEL BİLGİLER'))
    r.append(row(['BAŞVURU BİLGİLERİ', 'BİNA GENEL BİLGİLERİ'], bold=True))
    r.append(row(['Malikin Adı ve Soyadı', '', 'Yapım yılı', '']))
    r.append(row(['TC Kimlik no', '', 'Yapı sahiplik türü', '']))
    r.append(row(['İletişim numarası', '', 'Tarihi tescil durumu', '']))
    r.append(row(['Vekil Adı Soyadı', '', 'Yapı Koordinat (X) (Enlem)', p(1), 'Pafta No, Ada No, Parsel No', '']))
    r.append(row(['Vekil TC kimlik numarası', '', 'Yapı Koordinat (Y) (Boylam)', p(2), 'UAVT Bina kodu', '']))
    r.append(row(['Vekil iletişim numarası', '', 'Konut bağımsız birim sayısı, İşyeri bağımsız Birim sayısı, '
                  'Toplam bağımsız birim sayısı', '']))
    r.append(row(['İncelemeyi Yapan Lisanslı Kuruluş:', '', 'Bina adresi', '']))
    r.append(heading('2. BİNA TAŞIYICI SİSTEM BİLGİLERİ'))
    r.append(row(['Bina yaklaşık boyutu (m)', p(3), 'İnceleme katı', p(4), 'Bina Taşıyıcı Sistem Türü', p(5)]))
    r.append(row(['Toplam yapı alanı (m²)', p(6), 'İnceleme katı alanı (m²)', p(7), 'Döşeme Tipi', p(8)]))
    r.append(row(['Kat adedi', p(9), 'Bina toplam yüksekliği Ht(m)', p(10), 'Ortalama kat yüksekliği (m)', p(11)]))
    seven = [1600, 1200, 2400, 1200, 2466, 800, 800]
    r.append(row(['3. BİNADAN TOPLANAN BİLGİLER', '', '', '', '', 'Kolon', 'Perde'], bold=True, widths=seven))
    r.append(row(['Yapı projesi', p(12), 'İnceleme katında donatı sınıfı', p(13),
                  'İnceleme katında taşıyıcı düşey eleman adedi', p(14), p(15)], widths=seven))
    r.append(row(['Bilgi düzeyi', p(16), 'Rölöve alınan katlar arasında donatı sınıfında farklılık durumu', p(17),
                  'İnceleme katında beton dayanımını belirlemek için yapılan tahribatsız test adedi', p(18), p(19)],
                 widths=seven))
    r.append(row(['Deprem yer hareket düzeyi', p(20), 'İnceleme katında donatı korozyonu durumu', p(21),
                  'İnceleme katında alınan beton numunesi adedi', p(22), p(23)], widths=seven))
    r.append(row(['Yerel zemin sınıfı', p(24), 'İnceleme katında donatı sargı koşulu durumu', p(25),
                  'İnceleme katında tahribatsız donatı tesbit adedi', p(26), p(27)], widths=seven))
    r.append(row(['Sds', p(28), 'İnceleme katında kanca durumu', p(29),
                  'İnceleme katında tahribatlı donatı tesbit adedi (sıyırma)', p(30), p(31)], widths=seven))
    r.append(row(['Sd1', p(32), 'Binadaki bodrum kat adedi', p(33),
                  'Rölöve alınan katlardaki toplam düşey eleman adedi', p(34), p(35)], widths=seven))
    r.append(row(['Mevcut Beton Dayanımı (MPa)', p(36), 'Düşey Eleman Düzensizlik durumu', p(37),
                  'Rölöve alınan katlardaki toplam tahribatsız donatı tesbit adedi', p(38), p(39)], widths=seven))
    r.append(row(['', '', 'Binadan alınan toplam rölöve adedi', p(40),
                  'Rölöve alınan katlardaki toplam tahribatlı donatı tesbit adedi (sıyırma)', p(41), p(42)],
                 widths=seven))
    five = [2200, 1800, 3666, 1400, 1400]
    r.append(row(['4. BİNA ANALİZ SONUÇ BİLGİLERİ', '', '', 'X', 'Y'], bold=True, widths=five))
    r.append(row(['Analizde kullanılan program adı', p(60), 'En büyük toplam kat kesme kuvveti (ton)', p(43), p(44)],
                 widths=five))
    r.append(row(['Bina toplam kütlesi (ton)', p(45), 'Risk sınırını aşan elemanlara gelen kesme kuvvetinin toplamı '
                  '(ton)', p(46), p(47)], widths=five))
    r.append(row(['Bina hakim peryodu (sn)', p(48), 'Risk sınırını aşan elemanların kesme kuvvetinin, kat kesme '
                  'kuvvetine oranı', p(49), p(50)], widths=five))
    four = [2200, 1800, 3666, 2800]
    r.append(row(['Riskli bulunan kat adedi', p(51), 'Eksenel gerilme ortalaması (Mpa)', p(52)], widths=four))
    r.append(row(['Tesbit sonucuna esas kat (Risk sınırını aşan elemanların kesme kuvvetinin kat kesme kuvvetine '
                  'oranının en büyük olduğu kat)', p(53), 'Perdelerin taban kesme kuvvetine katılım oranı (αs)', p(54)],
                 widths=four))
    r.append(row(['', '', 'En büyük m değeri', p(55)], widths=four))
    r.append(row(['Tesbit sonucuna esas kattaki, kat kesme kuvveti oranı sınır değeri', p(56),
                  'En büyük kat ötelenme oranı (δ/h)', p(57)], widths=four))
    r.append(heading('5. TESBİT SONUCU'))
    r.append(row([p(58), 'Riskli Yapıların Tespit Edilmesine ilişkin Esaslarda (RYTEİE 2019) verilen yöntemler, bina '
                  'deprem performans değerlendirmesi ve güçlendirmesi amacıyla kullanılamaz. Bu Esaslarda verilen '
                  'yöntemlere göre riskli bulunmayan binaların, depreme dayanıklı tasarım esaslarını sağladığı sonucu '
                  'çıkarılamaz.']))
    r.append(row(['6. AÇIKLAMALAR\n' + p(59)]))
    r.append(row(['Yetkili Mühendis', 'Kurum/Kuruluş Yetkilisi', 'Kontrol Eden Kurum']))
    return document(r, 'RBTF 2019 BETONARME')


def masonry2013():
    r = []
    r.append(row(['', 'RİSKLİ YAPILARIN TESPİT EDİLMESİNE İLİŞKİN ESASLARA GÖRE RİSKLİ BİNA TESPİT RAPORU '
                  'İNCELEME FORMU\n(YIĞMA BİNALAR)', 'Yapı Kimlik Numarası\n'], bold=True, widths=[1500, 6966, 2000]))
    r.append(row(['FORMU DOLDURAN İDARE', '']))
    r.append(heading('I. GENEL BİLGİLER'))
    r.append(row(['Tespiti Yaptıran Malikin Adı ve Soyadı:', 'Malik TC Kimlik no', 'Toplam Konut Birim Adedi:', '',
                  'Binanın Yapım Yılı', '']))
    r.append(row(['Binanın/Sitenin Adı - Adresi (İlçe - İl / Belediyesi):', 'Toplam İşyeri Birim Adedi:', '',
                  'Parsel No:', '']))
    r.append(row(['', 'Toplam Birim Adedi:', '', 'Ada No:', '']))
    r.append(row(['Binanın Coğrafi Bilgileri (DD Dakika-ondalık ):', 'Blok Adı:', '', 'Pafta No:', '']))
    r.append(row(['İncelemeyi Yapan Lisanslı Kuruluş:', 'Ulusal Adres Veri Tabanı Bina Kodu:']))
    r.append(heading('II. MEVCUT TAŞIYICI SİSTEM BİLGİLERİ'))
    r.append(row(['Bina boyutları (yaklaşık) (m)', p(1), 'Kat adedi', p(2), 'Ortalama kat yüksekliği (m)', p(3)]))
    r.append(row(['Binanın Yüksekliği', p(4), 'Taşıyıcı Sistem Tipi', p(5), 'Döşeme Sistem Tipi', p(6)]))
    r.append(row(['Kritik Katın Yeri (Mimari Katı)', p(7), 'Kritik Kat Alanı (m²)', p(8),
                  'Toplam Yapı Alanı (m²)', p(9)]))
    r.append(heading('III. BİNADAN BİLGİ TOPLAMA'))
    r.append(row(['Deprem bölgesi', p(10), 'Seçilen Bilgi Düzeyi', p(11), 'Binanın Projesi', p(12)]))
    r.append(row(['Binanın rölevesi (yapıldı/yapılmadı)', '', 'Temel muayene çukuru sayısı', '',
                  'Binada Çıkma Var mı?', p(13)]))
    r.append(row(['Tuğla duvar emniyet gerilmesi (kg/cm²)', p(14), 'Duvar çatlama emniyet gerilmesi (kg/cm²)', p(15),
                  'Düşey Eleman Düzensizliği Var mı)', p(16)]))
    r.append(row(['Zemin etüd raporu', '', 'Zemin sınıfı ve grubu:', p(17), 'Zemin emniyeti (kg/cm2):', p(18)]))
    r.append(heading('IV. MEVCUT DURUM PERFORMANS ANALİZ SONUÇLARI'))
    three = [6466, 2000, 2000]
    blocks = [
        ('Binanın Kritik Kat Seviyesindeki, Dayanımı Yeterli Olmayan Duvarların, Kat Kesme Kuvvetine Katkısı (%)', 19),
        ('Binanın Kritik Kat Seviyesindeki Duvar Alanının Kat Alanına Oranı (%)', 21),
        ('Binanın Kritik Kat Seviyesindeki Kat Kesme Kuvveti', 23),
        ('Planda Birbirine Dik Doğrultuların Her Biri Boyunca Uzanan Taşıyıcı Duvarların, Pencere ve Kapı Boşlukları '
         'Sayılmaksızın Toplam Uzunluğunun Brüt Kat Alanına (konsol döşeme alanları dışındaki alan) Oranı '
         '(TDY 2007Madde 5.4.4.) Ld / Ak > 0.20 x I', 25),
    ]
    for label, n in blocks:
        r.append(row([label, 'X', 'Y'], widths=three))
        r.append(row(['', p(n), p(n + 1)], widths=three))
    r.append(row(['Hesaplamada Kullanılan Programın Adı ve Sürüm Numarası', 'MELVORA ' + p(27)]))
    r.append(row(['V. SONUÇ :\n' + p(28), "( RBTY'ye göre riskli bulunmayan binalarda DBYBHY 7.7.3'te belirtilen can "
                  'güvenliği performans düzeyinin sağlandığı sonucu çıkarılamaz.)']))
    r.append(row(['Açıklamalar (Bina “Riskli” olarak tespit edildi ise gerekçesi) :\n' + p(29)]))
    r.append(row(['Değerlendirme Formunu Oluşturan Yetkili Kuruluş\nYetkili Mühendis (isim, imza, tarih)',
                  'Değerlendirme Formunu İnceleyen\nMühendis (isim, imza, tarih)']))
    return document(r, 'RBTF 2013 YIGMA')


def masonry2019():
    r = []
    r.append(row(['', 'RİSKLİ YAPILARIN TESPİT EDİLMESİNE İLİŞKİN ESASLAR (RYTEİE 2019)\nYIĞMA BİNA\n'
                  'RİSKLİ BİNA TESPİT RAPORU İNCELEME FORMU', 'Yapı Kimlik Numarası\n'], bold=True,
                 widths=[1500, 6966, 2000]))
    r.append(heading('1. GENEL BİLGİLER'))
    r.append(row(['BAŞVURU BİLGİLERİ', 'BİNA GENEL BİLGİLERİ'], bold=True))
    r.append(row(['Malikin Adı ve Soyadı', '', 'Yapım yılı', '']))
    r.append(row(['TC Kimlik no', '', 'Yapı sahiplik türü', '']))
    r.append(row(['İletişim numarası', '', 'Tarihi tescil durumu', '']))
    r.append(row(['Vekil Adı Soyadı', '', 'Yapı Koordinat (X) (Enlem)', p(1), 'Pafta No, Ada No, Parsel No', '']))
    r.append(row(['Vekil TC kimlik numarası', '', 'Yapı Koordinat (Y) (Boylam)', p(2), 'UAVT Bina kodu', '']))
    r.append(row(['Vekil iletişim numarası', '', 'Konut bağımsız birim sayısı, İşyeri bağımsız Birim sayısı, '
                  'Toplam bağımsız birim sayısı', '']))
    r.append(row(['İncelemeyi Yapan Lisanslı Kuruluş:', '', 'Bina adresi', '']))
    r.append(heading('2. BİNA TAŞIYICI SİSTEM BİLGİLERİ'))
    r.append(row(['Bina yaklaşık boyutu (m)', p(3), 'İnceleme katı', p(4), 'Bina Taşıyıcı Sistem Türü', p(5)]))
    r.append(row(['Toplam yapı alanı (m²)', p(6), 'İnceleme katı alanı (m²)', p(7), 'Döşeme Tipi', p(8)]))
    r.append(row(['Kat adedi', p(9), 'Bina toplam yüksekliği Ht(m)', p(10), 'Ortalama kat yüksekliği (m)', p(11)]))
    r.append(heading('3. BİNADAN TOPLANAN BİLGİLER'))
    r.append(row(['Yapı projesi', p(12), 'Binadaki bodrum kat adedi', p(13), 'İnceleme Katındaki Yatay Hatıl Durumu',
                  p(14)]))
    r.append(row(['Bilgi düzeyi', p(15), 'Düşey Düzensizlik Durumu', p(16), 'İnceleme Katındaki Düşey Hatıl Durumu',
                  p(17)]))
    r.append(row(['Deprem yer hareket düzeyi', p(18), 'Binadan Alınan Toplam Rölöve Adedi', p(19),
                  'İnceleme Katındaki Hakim Yığma Duvar Net Yüksekliği (cm)', p(20)]))
    r.append(row(['Yerel zemin sınıfı', p(21), 'Binada Sıyırma Yapılan Toplam Duvar Adedi', p(22),
                  'İnceleme Katındaki Hakim Yığma Duvar Kalınlığı (cm)', p(23)]))
    r.append(row(['Sds', p(24), 'İnceleme Katındaki Görünür Harç Kalitesi', p(25),
                  'Rölöve Alınan Katlar Arasında Taşıyıcı Duvar Malzeme Türünde Farklılık Durumu', p(26)]))
    r.append(row(['Sd1', p(27), 'İnceleme Katındaki Duvar Malzeme Türü', p(28)]))
    r.append(heading('4. BİNA ANALİZ SONUÇ BİLGİLERİ'))
    r.append(row(['Analizde kullanılan program adı', p(60), 'Riskli Bulunan Kat Adedi', p(29)]))
    r.append(row(['Bina toplam kütlesi (ton)', p(30), 'Tespit Sonucuna Esas Kat (Risk Sınırını Aşan Elemanların Kesme '
                  'Kuvvetinin Kat Kesme Kuvvetine Oranının En Büyük Olduğu Kat)', p(31)]))
    r.append(row(['Bina hakim peryodu (sn)', p(32), 'Tespit Sonucuna Esas Katta Risk Sınırını Aşan Duvar Parçalarında '
                  'Gerçekleşen Hakim (Kesme Kuvveti Toplamı En Büyük Olan) Göçme Şekli', p(33)]))
    six = [2633, 1300, 1300, 2633, 1300, 1300]
    r.append(row(['Tespit Sonucuna Esas Kattaki', 'X', 'Y', 'Tespit Sonucuna Esas Kattaki', 'X', 'Y'], bold=True,
                 widths=six))
    pairs = [
        ('Duvar Parçası Adedi', 34, 'Hd/t Oranına Göre Risk Sınırını Aşan Eleman Sayısı', 36),
        ('Toplam Duvar Enkesit Alanı (m2)', 38,
         'Hd/t Oranına Göre Risk Sınırını Aşan Duvarların Toplam Enkesit Alanı (m2) (7.3.5)', 40),
        ('En Büyük Toplam Kat Kesme Kuvveti (ton)', 42,
         'Hd/t Risk Sınırını Aşan Duvar Parçalarına Gelen Toplam Kesme Kuvveti (Ton) (7.3.5)', 44),
        ('Eksenel Gerilme Risk Sınırını Aşan Duvar Parçası Sayısı (7.3.4)', 46,
         'Göçme Davranışı Sınır Değerini Aşan Duvar Parçası sayısı ve enkesit alanı (7.3.6)', 48),
        ('Eksenel Gerilme Risk Sınırını Aşan Duvarların Toplam Enkesit Alanı (m2)', 50,
         'Göçme Davranışı Sınır Değerini Aşan Duvar Parçalarına Gelen Toplam Kesme Kuvveti (Ton) (7.3.6)', 52),
        ('Eksenel gerilme risk sınırını aşan duvar parçalarına gelen toplam kesme kuvveti (Ton) (7.3.4)', 54,
         'Risk Sınırını Aşan Duvarların Kesme Kuvveti Toplamının Toplam Kat Kesme Kuvvetine Oranı', 56),
    ]
    for a, n, b, m in pairs:
        r.append(row([a, p(n), p(n + 1), b, p(m), p(m + 1)], widths=six))
    r.append(heading('5. TESBİT SONUCU'))
    r.append(row([p(58), 'Riskli Yapıların Tespit Edilmesine ilişkin Esaslarda (RYTEİE 2019) verilen yöntemler, bina '
                  'deprem performans değerlendirmesi ve güçlendirmesi amacıyla kullanılamaz. Bu Esaslarda verilen '
                  'yöntemlere göre riskli bulunmayan binaların, depreme dayanıklı tasarım esaslarını sağladığı sonucu '
                  'çıkarılamaz.']))
    r.append(heading('6. AÇIKLAMALAR'))
    r.append(row([p(59)]))
    r.append(row(['Yetkili Mühendis', 'Kurum/Kuruluş Yetkilisi', 'Kontrol Eden Kurum']))
    return document(r, 'RBTF 2019 YIGMA')


def main():
    forms = {103: rc2013(), 104: masonry2013(), 107: rc2019(), 108: masonry2019()}
    for rid, text in forms.items():
        text.encode('ascii')
        with open(os.path.join('data', 'RBTF%d.RTF' % rid), 'w', newline='\r\n', encoding='ascii') as f:
            f.write(text)


if __name__ == '__main__':
    main()
