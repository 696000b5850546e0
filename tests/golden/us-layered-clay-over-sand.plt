    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.0000000E+00  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.5862960E+09  0.5862960E+08  0.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1172592E+10  0.5862960E+08  0.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.1758888E+10  0.5862960E+08  0.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2345184E+10  0.5862960E+08  0.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.2931480E+10  0.5862960E+08  0.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.3517776E+10  0.5862960E+08  0.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.4104072E+10  0.5862960E+08  0.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.4690368E+10  0.5862960E+08  0.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.5276664E+10  0.5862960E+08  0.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.5862960E+10  0.5862960E+08  0.1000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.6449256E+10  0.5862960E+08  0.1100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.7035552E+10  0.5862960E+08  0.1200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.7621848E+10  0.5862960E+08  0.1300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.8208144E+10  0.5862960E+08  0.1400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.8794440E+10  0.5862960E+08  0.1500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.9380736E+10  0.5862960E+08  0.1600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.9967032E+10  0.5862960E+08  0.1700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1055333E+11  0.5862960E+08  0.1800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1113962E+11  0.5862960E+08  0.1900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1172592E+11  0.5862960E+08  0.2000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1231222E+11  0.5862960E+08  0.2100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1289851E+11  0.5862960E+08  0.2200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1348481E+11  0.5862960E+08  0.2300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1407110E+11  0.5862960E+08  0.2400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1465740E+11  0.5862960E+08  0.2500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1524370E+11  0.5862960E+08  0.2600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1582999E+11  0.5862960E+08  0.2700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.1641629E+11  0.5862960E+08  0.2800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.1700258E+11  0.5862960E+08  0.2900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.1758888E+11  0.5862960E+08  0.3000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.1817518E+11  0.5862960E+08  0.3100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.1876147E+11  0.5862960E+08  0.3200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.1934777E+11  0.5862960E+08  0.3300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1993406E+11  0.5862960E+08  0.3400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.2052036E+11  0.5862960E+08  0.3500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.2110666E+11  0.5862960E+08  0.3600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.2169295E+11  0.5862960E+08  0.3700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.2227925E+11  0.5862960E+08  0.3800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.2286554E+11  0.5862960E+08  0.3900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.2345184E+11  0.5862960E+08  0.4000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.2403814E+11  0.5862960E+08  0.4100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.2462443E+11  0.5862960E+08  0.4200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.2521073E+11  0.5862960E+08  0.4300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.2579702E+11  0.5862960E+08  0.4400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.2638332E+11  0.5862960E+08  0.4500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.2696962E+11  0.5862960E+08  0.4600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.2755591E+11  0.5862960E+08  0.4700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.2814221E+11  0.5862960E+08  0.4800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.2872850E+11  0.5862960E+08  0.4900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.2931480E+11  0.5862960E+08  0.5000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.2990110E+11  0.5862960E+08  0.5100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.3048739E+11  0.5862960E+08  0.5200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.3107369E+11  0.5862960E+08  0.5300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.3165998E+11  0.5862960E+08  0.5400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.3224628E+11  0.5862960E+08  0.5500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.3283258E+11  0.5862960E+08  0.5600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.3341887E+11  0.5862960E+08  0.5700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.3400517E+11  0.5862960E+08  0.5800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.3459146E+11  0.5862960E+08  0.5900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.3517776E+11  0.5862960E+08  0.6000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.3576406E+11  0.5862960E+08  0.6100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.3635035E+11  0.5862960E+08  0.6200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.3693665E+11  0.5862960E+08  0.6300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.3752294E+11  0.5862960E+08  0.6400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.3810924E+11  0.5862960E+08  0.6500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.3869554E+11  0.5862960E+08  0.6600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.3928183E+11  0.5862960E+08  0.6700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.3986813E+11  0.5862960E+08  0.6800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.4045442E+11  0.5862960E+08  0.6900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.4104072E+11  0.5862960E+08  0.7000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.4162702E+11  0.5862960E+08  0.7100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.4221331E+11  0.5862960E+08  0.7200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.4279961E+11  0.5862960E+08  0.7300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.4338590E+11  0.5862960E+08  0.7400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.4397220E+11  0.5862960E+08  0.7500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.4455850E+11  0.5862960E+08  0.7600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.4514479E+11  0.5862960E+08  0.7700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.4573109E+11  0.5862960E+08  0.7800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.4631738E+11  0.5862960E+08  0.7900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.4690368E+11  0.5862960E+08  0.8000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.4748998E+11  0.5862960E+08  0.8100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.4807627E+11  0.5862960E+08  0.8200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.4866257E+11  0.5862960E+08  0.8300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.4924886E+11  0.5862960E+08  0.8400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.4983516E+11  0.5862960E+08  0.8500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.5042146E+11  0.5862960E+08  0.8600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.5100775E+11  0.5862960E+08  0.8700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.5159405E+11  0.5862960E+08  0.8800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.5218034E+11  0.5862960E+08  0.8900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.5276664E+11  0.5862960E+08  0.9000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.5335294E+11  0.5862960E+08  0.9100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.5393923E+11  0.5862960E+08  0.9200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.5452553E+11  0.5862960E+08  0.9300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.5511182E+11  0.5862960E+08  0.9400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.5569812E+11  0.5862960E+08  0.9500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.5628442E+11  0.5862960E+08  0.9600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.5687071E+11  0.5862960E+08  0.9700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.5745701E+11  0.5862960E+08  0.9800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.5804330E+11  0.5862960E+08  0.9900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.5862960E+11  0.5862960E+08  0.1000000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.5921590E+11  0.5862960E+08  0.1010000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.5980219E+11  0.5862960E+08  0.1020000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.6038849E+11  0.5862960E+08  0.1030000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.6097478E+11  0.5862960E+08  0.1040000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.6156108E+11  0.5862960E+08  0.1050000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.6214738E+11  0.5862960E+08  0.1060000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.6273367E+11  0.5862960E+08  0.1070000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.6331997E+11  0.5862960E+08  0.1080000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.6390626E+11  0.5862960E+08  0.1090000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.6449256E+11  0.5862960E+08  0.1100000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.6507886E+11  0.5862960E+08  0.1110000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.6566515E+11  0.5862960E+08  0.1120000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.6625145E+11  0.5862960E+08  0.1130000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.6683774E+11  0.5862960E+08  0.1140000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.6742404E+11  0.5862960E+08  0.1150000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.6801034E+11  0.5862960E+08  0.1160000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.6859663E+11  0.5862960E+08  0.1170000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.6918293E+11  0.5862960E+08  0.1180000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.6976922E+11  0.5862960E+08  0.1190000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.7035552E+11  0.5862960E+08  0.1200000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.7094182E+11  0.5862960E+08  0.1210000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.7152811E+11  0.5862960E+08  0.1220000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.7211441E+11  0.5862960E+08  0.1230000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.7270070E+11  0.5862960E+08  0.1240000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.7328700E+11  0.5862960E+08  0.1250000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.7387330E+11  0.5862960E+08  0.1260000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.7445959E+11  0.5862960E+08  0.1270000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.7504589E+11  0.5862960E+08  0.1280000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.7563218E+11  0.5862960E+08  0.1290000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.7621848E+11  0.5862960E+08  0.1300000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.7680478E+11  0.5862960E+08  0.1310000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.7739107E+11  0.5862960E+08  0.1320000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.7797737E+11  0.5862960E+08  0.1330000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.7856366E+11  0.5862960E+08  0.1340000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.7914996E+11  0.5862960E+08  0.1350000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.7973626E+11  0.5862960E+08  0.1360000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.8032255E+11  0.5862960E+08  0.1370000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.8090885E+11  0.5862960E+08  0.1380000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.8149514E+11  0.5862960E+08  0.1390000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.8208144E+11  0.5862960E+08  0.1400000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.8266774E+11  0.5862960E+08  0.1410000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.8325403E+11  0.5862960E+08  0.1420000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.8384033E+11  0.5862960E+08  0.1430000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.8442662E+11  0.5862960E+08  0.1440000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.8501292E+11  0.5862960E+08  0.1450000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.8559922E+11  0.5862960E+08  0.1460000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.8618551E+11  0.5862960E+08  0.1470000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.8677181E+11  0.5862960E+08  0.1480000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.8735810E+11  0.5862960E+08  0.1490000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.8794440E+11  0.5862960E+08  0.1500000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    3                                                                                                   Line 6 : number of output p-y curves
  0.9000000E+02   17                                                                                    Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.1422222E-02  0.3666667E+02                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.1137778E-01  0.7333333E+02                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.3840000E-01  0.1100000E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.9102222E-01  0.1466667E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.1777778E+00  0.1833333E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.3072000E+00  0.2200000E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.4878222E+00  0.2566667E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.7281778E+00  0.2933333E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.1036800E+01  0.3300000E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.1422222E+01  0.3666667E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.1892978E+01  0.4033333E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.2457600E+01  0.4400000E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.3124622E+01  0.4766667E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.3902578E+01  0.5133333E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.4800000E+01  0.5500000E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.5100000E+01  0.5500000E+03                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.1020000E+03   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.1501516E-01  0.9189280E+02                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.5001378E-01  0.1822414E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.8501241E-01  0.2464639E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.1200110E+00  0.2998907E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.1550096E+00  0.3469018E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.1900083E+00  0.3895102E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.2250069E+00  0.4288455E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.2600055E+00  0.4656182E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.2950041E+00  0.5003111E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.3300028E+00  0.5332700E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.3650014E+00  0.5647532E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.4000000E+00  0.5949596E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.6500000E+00  0.8065628E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.9000000E+00  0.1018166E+04                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.1080000E+01  0.1018166E+04                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.1260000E+01  0.1018166E+04                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.2400000E+03   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.8073169E-01  0.1162536E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.1097561E+00  0.1401214E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.1387805E+00  0.1616067E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.1678049E+00  0.1813865E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.1968293E+00  0.1998620E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.2258536E+00  0.2172954E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.2548780E+00  0.2338696E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.2839024E+00  0.2497184E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.3129268E+00  0.2649433E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.3419512E+00  0.2796237E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.3709756E+00  0.2938230E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.4000000E+00  0.3075928E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.6500000E+00  0.4244781E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.9000000E+00  0.5413634E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.1080000E+01  0.5413634E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.1260000E+01  0.5413634E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
    1  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
    1    1                                                                                              Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed
  0.0000000E+00  0.2428457E+00  0.1898515E-05  0.1500000E+05 -0.1109583E+03  0.5862960E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.2296366E+00  0.8800275E+05  0.1432225E+05 -0.1149594E+03  0.5862960E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.2164815E+00  0.1718670E+06  0.1362141E+05 -0.1186536E+03  0.5862960E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.2034319E+00  0.2514596E+06  0.1289935E+05 -0.1220309E+03  0.5862960E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1905368E+00  0.3266592E+06  0.1215802E+05 -0.1250816E+03  0.5862960E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1778422E+00  0.3973559E+06  0.1139938E+05 -0.1277960E+03  0.5862960E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1653916E+00  0.4634518E+06  0.1062550E+05 -0.1301649E+03  0.5862960E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1532256E+00  0.5248619E+06  0.9838470E+04 -0.1321789E+03  0.5862960E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1413819E+00  0.5815135E+06  0.9040447E+04 -0.1338289E+03  0.5862960E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.1298952E+00  0.6333472E+06  0.8233643E+04 -0.1351057E+03  0.5862960E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1187975E+00  0.6803172E+06  0.7420325E+04 -0.1360002E+03  0.5862960E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.1081174E+00  0.7223911E+06  0.6602815E+04 -0.1365032E+03  0.5862960E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.9788092E-01  0.7595510E+06  0.5783490E+04 -0.1366052E+03  0.5862960E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.8811082E-01  0.7917930E+06  0.4964784E+04 -0.1362966E+03  0.5862960E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.7882690E-01  0.8191284E+06  0.4149192E+04 -0.1355675E+03  0.5862960E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.7004595E-01  0.8415833E+06  0.3339267E+04 -0.1344073E+03  0.5862960E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.6178174E-01  0.8591996E+06  0.2360001E+04 -0.1920145E+03  0.5862960E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.5404511E-01  0.8699033E+06  0.1212564E+04 -0.1904647E+03  0.5862960E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.4684262E-01  0.8737503E+06  0.7468434E+02 -0.1888285E+03  0.5862960E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.4017663E-01  0.8707995E+06 -0.1043949E+04 -0.1840492E+03  0.5862960E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.3404534E-01  0.8612230E+06 -0.2124718E+04 -0.1762071E+03  0.5862960E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.2844285E-01  0.8453029E+06 -0.3172530E+04 -0.1730637E+03  0.5862960E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.2335941E-01  0.8231526E+06 -0.4196627E+04 -0.1683019E+03  0.5862960E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.1878139E-01  0.7949434E+06 -0.5168062E+04 -0.1555099E+03  0.5862960E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.1469150E-01  0.7611359E+06 -0.6015396E+04 -0.1269345E+03  0.5862960E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.1106896E-01  0.7227587E+06 -0.6695061E+04 -0.9962061E+02  0.5862960E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.7890207E-02  0.6807951E+06 -0.7215480E+04 -0.7385234E+02  0.5862960E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.5129482E-02  0.6361729E+06 -0.7586613E+04 -0.4985857E+02  0.5862960E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.2759383E-02  0.5897558E+06 -0.7819632E+04 -0.2781458E+02  0.5862960E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.7514086E-03  0.5423373E+06 -0.7926610E+04 -0.7844706E+01  0.5862960E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.9235577E-03  0.4946364E+06 -0.7920221E+04  0.9974423E+01  0.5862960E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03 -0.2294805E-02  0.4472947E+06 -0.7813468E+04  0.2561003E+02  0.5862960E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03 -0.3391403E-02  0.4008748E+06 -0.7619431E+04  0.3906896E+02  0.5862960E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03 -0.4241854E-02  0.3558615E+06 -0.7351044E+04  0.5039322E+02  0.5862960E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03 -0.4873797E-02  0.3126623E+06 -0.7020898E+04  0.5965528E+02  0.5862960E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.5313758E-02  0.2716107E+06 -0.6641073E+04  0.6695335E+02  0.5862960E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.5586943E-02  0.2329694E+06 -0.6222992E+04  0.7240679E+02  0.5862960E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03 -0.5717080E-02  0.1969348E+06 -0.5777317E+04  0.7615150E+02  0.5862960E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.5726294E-02  0.1636416E+06 -0.5313856E+04  0.7833570E+02  0.5862960E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.5635027E-02  0.1331685E+06 -0.4841501E+04  0.7911578E+02  0.5862960E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.5461992E-02  0.1055436E+06 -0.4368196E+04  0.7865269E+02  0.5862960E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.5224151E-02  0.8075019E+05 -0.3900912E+04  0.7710847E+02  0.5862960E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.4936727E-02  0.5873266E+05 -0.3445657E+04  0.7464332E+02  0.5862960E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.4613240E-02  0.3940230E+05 -0.3007488E+04  0.7141296E+02  0.5862960E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.4265559E-02  0.2264281E+05 -0.2590550E+04  0.6756646E+02  0.5862960E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.3903975E-02  0.8315704E+04 -0.2198117E+04  0.6324439E+02  0.5862960E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.3537284E-02 -0.3734601E+04 -0.1832652E+04  0.5857743E+02  0.5862960E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.3172887E-02 -0.1367612E+05 -0.1495864E+04  0.5368525E+02  0.5862960E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.2816887E-02 -0.2168497E+05 -0.1188781E+04  0.4867581E+02  0.5862960E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.2474203E-02 -0.2794149E+05 -0.9118184E+03  0.4364494E+02  0.5862960E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.2148675E-02 -0.3262679E+05 -0.6648552E+03  0.3867615E+02  0.5862960E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.1843180E-02 -0.3591975E+05 -0.4473044E+03  0.3384079E+02  0.5862960E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.1559742E-02 -0.3799444E+05 -0.2581869E+03  0.2919837E+02  0.5862960E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.1299633E-02 -0.3901799E+05 -0.9620081E+02  0.2479699E+02  0.5862960E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.1063481E-02 -0.3914885E+05  0.4021240E+02  0.2067408E+02  0.5862960E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.8513686E-03 -0.3853544E+05  0.1528059E+03  0.1685710E+02  0.5862960E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.6629174E-03 -0.3731518E+05  0.2434705E+03  0.1336442E+02  0.5862960E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.4973787E-03 -0.3561380E+05  0.3141824E+03  0.1020621E+02  0.5862960E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.3537078E-03 -0.3354499E+05  0.3669572E+03  0.7385418E+01  0.5862960E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.2306342E-03 -0.3121031E+05  0.4038095E+03  0.4898671E+01  0.5862960E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1267246E-03 -0.2869928E+05  0.4267173E+03  0.2737251E+01  0.5862960E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.4043700E-04 -0.2608970E+05  0.4375930E+03  0.8879965E+00  0.5862960E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.2983088E-04 -0.2344816E+05  0.4382595E+03 -0.6658252E+00  0.5862960E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.8570101E-04 -0.2083059E+05  0.4304310E+03 -0.1943699E+01  0.5862960E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.1287807E-03 -0.1828299E+05  0.4156985E+03 -0.2967106E+01  0.5862960E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.1606341E-03 -0.1584221E+05  0.3955207E+03 -0.3758838E+01  0.5862960E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.1827601E-03 -0.1353674E+05  0.3712171E+03 -0.4342379E+01  0.5862960E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.1965741E-03 -0.1138760E+05  0.3439658E+03 -0.4741368E+01  0.5862960E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.2033959E-03 -0.9409151E+04  0.3148043E+03 -0.4979132E+01  0.5862960E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.2044403E-03 -0.7609950E+04  0.2846320E+03 -0.5078296E+01  0.5862960E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.2008119E-03 -0.5993567E+04  0.2542158E+03 -0.5060460E+01  0.5862960E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.1935034E-03 -0.4559360E+04  0.2241965E+03 -0.4945946E+01  0.5862960E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.1833953E-03 -0.3303208E+04  0.1950979E+03 -0.4753605E+01  0.5862960E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.1712589E-03 -0.2218186E+04  0.1673350E+03 -0.4500685E+01  0.5862960E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.1577606E-03 -0.1295188E+04  0.1412247E+03 -0.4202741E+01  0.5862960E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.1434669E-03 -0.5234887E+03  0.1169957E+03 -0.3873607E+01  0.5862960E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.1288518E-03  0.1087606E+03  0.9479873E+02 -0.3525386E+01  0.5862960E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.1143035E-03  0.6140960E+03  0.7471709E+02 -0.3168494E+01  0.5862960E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.1001323E-03  0.1005366E+04  0.5677646E+02 -0.2811715E+01  0.5862960E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.8657839E-04  0.1295414E+04  0.4095445E+02 -0.2462289E+01  0.5862960E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.7381989E-04  0.1496819E+04  0.2718954E+02 -0.2126013E+01  0.5862960E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.6198048E-04  0.1621688E+04  0.1538945E+02 -0.1807351E+01  0.5862960E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.5113683E-04  0.1681492E+04  0.5438719E+01 -0.1509559E+01  0.5862960E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.4132565E-04  0.1686953E+04 -0.2794390E+01 -0.1234810E+01  0.5862960E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.3255030E-04  0.1647960E+04 -0.9451784E+01 -0.9843210E+00  0.5862960E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.2478684E-04  0.1573531E+04 -0.1468018E+02 -0.7584772E+00  0.5862960E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.1798956E-04  0.1471798E+04 -0.1862648E+02 -0.5569568E+00  0.5862960E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.1209601E-04  0.1350013E+04 -0.2143389E+02 -0.3788469E+00  0.5862960E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.7031392E-05  0.1214591E+04 -0.2323870E+02 -0.2227545E+00  0.5862960E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.2712566E-05  0.1071149E+04 -0.2416769E+02 -0.8691062E-01  0.5862960E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.9485481E-06  0.9245786E+03 -0.2433622E+02  0.3073296E-01  0.5862960E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.4041949E-05  0.7791144E+03 -0.2384678E+02  0.1324142E+00  0.5862960E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.6656954E-05  0.6384172E+03 -0.2278811E+02  0.2204783E+00  0.5862960E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.8879956E-05  0.5056572E+03 -0.2123477E+02  0.2973009E+00  0.5862960E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.1079247E-04  0.3836000E+03 -0.1924721E+02  0.3652172E+00  0.5862960E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.1246945E-04  0.2746906E+03 -0.1687220E+02  0.4264551E+00  0.5862960E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.1397776E-04  0.1811336E+03 -0.1414362E+02  0.4830713E+00  0.5862960E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.1537485E-04  0.1049672E+03 -0.1108373E+02  0.5368897E+00  0.5862960E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.1670748E-04  0.4812882E+02 -0.7704745E+01  0.5894400E+00  0.5862960E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.1801057E-04  0.1251027E+02 -0.4010735E+01  0.6418966E+00  0.5862960E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.1930597E-04  0.0000000E+00  0.0000000E+00  0.6950149E+00  0.5862960E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.1500000E+05  0.2428457E+00  0.8737503E+06  0.1500000E+05 -0.2201519E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
