    3    2    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.4500000E+03  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.1699140E+07  0.1699140E+06  0.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.3398280E+07  0.1699140E+06  0.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.5097420E+07  0.1699140E+06  0.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.6796560E+07  0.1699140E+06  0.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.8495700E+07  0.1699140E+06  0.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1019484E+08  0.1699140E+06  0.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1189398E+08  0.1699140E+06  0.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1359312E+08  0.1699140E+06  0.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1529226E+08  0.1699140E+06  0.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1699140E+08  0.1699140E+06  0.1000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1869054E+08  0.1699140E+06  0.1100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2038968E+08  0.1699140E+06  0.1200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2208882E+08  0.1699140E+06  0.1300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.2378796E+08  0.1699140E+06  0.1400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.2548710E+08  0.1699140E+06  0.1500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.2718624E+08  0.1699140E+06  0.1600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.2888538E+08  0.1699140E+06  0.1700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3058452E+08  0.1699140E+06  0.1800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.3228366E+08  0.1699140E+06  0.1900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.3398280E+08  0.1699140E+06  0.2000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.3568194E+08  0.1699140E+06  0.2100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.3738108E+08  0.1699140E+06  0.2200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.3908022E+08  0.1699140E+06  0.2300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.4077936E+08  0.1699140E+06  0.2400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.4247850E+08  0.1699140E+06  0.2500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.4417764E+08  0.1699140E+06  0.2600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.4587678E+08  0.1699140E+06  0.2700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.4757592E+08  0.1699140E+06  0.2800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.4927506E+08  0.1699140E+06  0.2900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.5097420E+08  0.1699140E+06  0.3000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.5267334E+08  0.1699140E+06  0.3100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.5437248E+08  0.1699140E+06  0.3200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.5607162E+08  0.1699140E+06  0.3300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.5777076E+08  0.1699140E+06  0.3400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.5946990E+08  0.1699140E+06  0.3500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.6116904E+08  0.1699140E+06  0.3600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.6286818E+08  0.1699140E+06  0.3700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.6456732E+08  0.1699140E+06  0.3800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.6626646E+08  0.1699140E+06  0.3900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.6796560E+08  0.1699140E+06  0.4000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.6966474E+08  0.1699140E+06  0.4100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.7136388E+08  0.1699140E+06  0.4200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.7306302E+08  0.1699140E+06  0.4300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.7476216E+08  0.1699140E+06  0.4400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.7646130E+08  0.1699140E+06  0.4500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.7816044E+08  0.1699140E+06  0.4600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.7985958E+08  0.1699140E+06  0.4700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.8155872E+08  0.1699140E+06  0.4800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.8325786E+08  0.1699140E+06  0.4900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.8495700E+08  0.1699140E+06  0.5000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.8665614E+08  0.1699140E+06  0.5100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.8835528E+08  0.1699140E+06  0.5200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.9005442E+08  0.1699140E+06  0.5300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.9175356E+08  0.1699140E+06  0.5400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.9345270E+08  0.1699140E+06  0.5500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.9515184E+08  0.1699140E+06  0.5600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.9685098E+08  0.1699140E+06  0.5700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.9855012E+08  0.1699140E+06  0.5800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1002493E+09  0.1699140E+06  0.5900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1019484E+09  0.1699140E+06  0.6000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1036475E+09  0.1699140E+06  0.6100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1053467E+09  0.1699140E+06  0.6200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1070458E+09  0.1699140E+06  0.6300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1087450E+09  0.1699140E+06  0.6400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1104441E+09  0.1699140E+06  0.6500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1121432E+09  0.1699140E+06  0.6600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1138424E+09  0.1699140E+06  0.6700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1155415E+09  0.1699140E+06  0.6800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1172407E+09  0.1699140E+06  0.6900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1189398E+09  0.1699140E+06  0.7000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1206389E+09  0.1699140E+06  0.7100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1223381E+09  0.1699140E+06  0.7200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1240372E+09  0.1699140E+06  0.7300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1257364E+09  0.1699140E+06  0.7400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1274355E+09  0.1699140E+06  0.7500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1291346E+09  0.1699140E+06  0.7600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1308338E+09  0.1699140E+06  0.7700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1325329E+09  0.1699140E+06  0.7800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1342321E+09  0.1699140E+06  0.7900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1359312E+09  0.1699140E+06  0.8000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1376303E+09  0.1699140E+06  0.8100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1393295E+09  0.1699140E+06  0.8200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1410286E+09  0.1699140E+06  0.8300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1427278E+09  0.1699140E+06  0.8400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1444269E+09  0.1699140E+06  0.8500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1461260E+09  0.1699140E+06  0.8600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1478252E+09  0.1699140E+06  0.8700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1495243E+09  0.1699140E+06  0.8800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1512235E+09  0.1699140E+06  0.8900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1529226E+09  0.1699140E+06  0.9000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1546217E+09  0.1699140E+06  0.9100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1563209E+09  0.1699140E+06  0.9200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1580200E+09  0.1699140E+06  0.9300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1597192E+09  0.1699140E+06  0.9400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.1614183E+09  0.1699140E+06  0.9500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.1631174E+09  0.1699140E+06  0.9600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1648166E+09  0.1699140E+06  0.9700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1665157E+09  0.1699140E+06  0.9800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1682149E+09  0.1699140E+06  0.9900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1699140E+09  0.1699140E+06  0.1000000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1716131E+09  0.1699140E+06  0.1010000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1733123E+09  0.1699140E+06  0.1020000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1750114E+09  0.1699140E+06  0.1030000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1767106E+09  0.1699140E+06  0.1040000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1784097E+09  0.1699140E+06  0.1050000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1801088E+09  0.1699140E+06  0.1060000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1818080E+09  0.1699140E+06  0.1070000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1835071E+09  0.1699140E+06  0.1080000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1852063E+09  0.1699140E+06  0.1090000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1869054E+09  0.1699140E+06  0.1100000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1886045E+09  0.1699140E+06  0.1110000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1903037E+09  0.1699140E+06  0.1120000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1920028E+09  0.1699140E+06  0.1130000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1937020E+09  0.1699140E+06  0.1140000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1954011E+09  0.1699140E+06  0.1150000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1971002E+09  0.1699140E+06  0.1160000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1987994E+09  0.1699140E+06  0.1170000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.2004985E+09  0.1699140E+06  0.1180000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.2021977E+09  0.1699140E+06  0.1190000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.2038968E+09  0.1699140E+06  0.1200000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.2055959E+09  0.1699140E+06  0.1210000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.2072951E+09  0.1699140E+06  0.1220000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.2089942E+09  0.1699140E+06  0.1230000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.2106934E+09  0.1699140E+06  0.1240000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.2123925E+09  0.1699140E+06  0.1250000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.2140916E+09  0.1699140E+06  0.1260000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.2157908E+09  0.1699140E+06  0.1270000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.2174899E+09  0.1699140E+06  0.1280000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.2191891E+09  0.1699140E+06  0.1290000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.2208882E+09  0.1699140E+06  0.1300000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.2225873E+09  0.1699140E+06  0.1310000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.2242865E+09  0.1699140E+06  0.1320000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.2259856E+09  0.1699140E+06  0.1330000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.2276848E+09  0.1699140E+06  0.1340000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.2293839E+09  0.1699140E+06  0.1350000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.2310830E+09  0.1699140E+06  0.1360000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.2327822E+09  0.1699140E+06  0.1370000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.2344813E+09  0.1699140E+06  0.1380000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.2361805E+09  0.1699140E+06  0.1390000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.2378796E+09  0.1699140E+06  0.1400000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.2395787E+09  0.1699140E+06  0.1410000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.2412779E+09  0.1699140E+06  0.1420000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.2429770E+09  0.1699140E+06  0.1430000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.2446762E+09  0.1699140E+06  0.1440000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.2463753E+09  0.1699140E+06  0.1450000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.2480744E+09  0.1699140E+06  0.1460000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.2497736E+09  0.1699140E+06  0.1470000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.2514727E+09  0.1699140E+06  0.1480000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.2531719E+09  0.1699140E+06  0.1490000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.2548710E+09  0.1699140E+06  0.1500000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                                                   Line 6 : number of output p-y curves
    1  101    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
    1    1                                                                                              Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed
  0.0000000E+00  0.1031866E+00  0.2911149E-09  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+00  0.9993363E-01  0.1766385E+02  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+00  0.9668398E-01  0.3532619E+02  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+00  0.9344108E-01  0.5298550E+02  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+00  0.9020828E-01  0.7064026E+02  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.8698894E-01  0.8828896E+02  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+01  0.8378644E-01  0.1059301E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+01  0.8060415E-01  0.1235621E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+01  0.7744541E-01  0.1411836E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+01  0.7431359E-01  0.1587929E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.7121206E-01  0.1763886E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+01  0.6814416E-01  0.1939691E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+01  0.6511324E-01  0.2115330E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+01  0.6212266E-01  0.2290788E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+01  0.5917577E-01  0.2466049E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.5627590E-01  0.2641098E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2880000E+01  0.5342638E-01  0.2815921E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3060000E+01  0.5063057E-01  0.2990502E+03  0.8799321E+02 -0.2229762E+02  0.1699140E+06              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3240000E+01  0.4789178E-01  0.3157602E+03  0.8384739E+02 -0.2376708E+02  0.1699140E+06              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3420000E+01  0.4521320E-01  0.3316731E+03  0.7944069E+02 -0.2519630E+02  0.1699140E+06              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.4259786E-01  0.3467412E+03  0.7478067E+02 -0.2658167E+02  0.1699140E+06              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3780000E+01  0.4004864E-01  0.3609182E+03  0.6987556E+02 -0.2791955E+02  0.1699140E+06              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3960000E+01  0.3756825E-01  0.3741597E+03  0.6473424E+02 -0.2920622E+02  0.1699140E+06              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4140000E+01  0.3515920E-01  0.3864228E+03  0.5936627E+02 -0.3043788E+02  0.1699140E+06              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4320000E+01  0.3282383E-01  0.3976665E+03  0.5378190E+02 -0.3161068E+02  0.1699140E+06              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.3056430E-01  0.4078520E+03  0.4799208E+02 -0.3272066E+02  0.1699140E+06              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4680000E+01  0.2838253E-01  0.4169423E+03  0.4200848E+02 -0.3376381E+02  0.1699140E+06              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4860000E+01  0.2628027E-01  0.4249028E+03  0.3584350E+02 -0.3473601E+02  0.1699140E+06              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5040000E+01  0.2425904E-01  0.4317015E+03  0.2951028E+02 -0.3563305E+02  0.1699140E+06              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5220000E+01  0.2232012E-01  0.4373086E+03  0.2302275E+02 -0.3645062E+02  0.1699140E+06              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.2046459E-01  0.4416972E+03  0.1639561E+02 -0.3718429E+02  0.1699140E+06              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5580000E+01  0.1869328E-01  0.4448431E+03  0.9644370E+01 -0.3782946E+02  0.1699140E+06              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5760000E+01  0.1700680E-01  0.4467252E+03  0.2785393E+01 -0.3838139E+02  0.1699140E+06              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5940000E+01  0.1540550E-01  0.4473253E+03 -0.4164095E+01 -0.3883515E+02  0.1699140E+06              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6120000E+01  0.1388950E-01  0.4466289E+03 -0.1118596E+02 -0.3918553E+02  0.1699140E+06              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01  0.1245867E-01  0.4446245E+03 -0.1826109E+02 -0.3942706E+02  0.1699140E+06              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6480000E+01  0.1111262E-01  0.4413045E+03 -0.2536937E+02 -0.3955385E+02  0.1699140E+06              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6660000E+01  0.9850719E-02  0.4366651E+03 -0.3248958E+02 -0.3955957E+02  0.1699140E+06              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6840000E+01  0.8672083E-02  0.4307065E+03 -0.3959929E+02 -0.3943722E+02  0.1699140E+06              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7020000E+01  0.7575577E-02  0.4234331E+03 -0.4667475E+02 -0.3917895E+02  0.1699140E+06              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.6559813E-02  0.4148541E+03 -0.5369067E+02 -0.3877581E+02  0.1699140E+06              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7380000E+01  0.5623155E-02  0.4049831E+03 -0.6062005E+02 -0.3821722E+02  0.1699140E+06              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7560000E+01  0.4763722E-02  0.3938391E+03 -0.6743373E+02 -0.3749040E+02  0.1699140E+06              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7740000E+01  0.3979387E-02  0.3814466E+03 -0.7410000E+02 -0.3657928E+02  0.1699140E+06              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7920000E+01  0.3267789E-02  0.3678363E+03 -0.8058380E+02 -0.3546290E+02  0.1699140E+06              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01  0.2626331E-02  0.3530453E+03 -0.8684559E+02 -0.3411260E+02  0.1699140E+06              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8280000E+01  0.2052193E-02  0.3371189E+03 -0.9283955E+02 -0.3248691E+02  0.1699140E+06              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8460000E+01  0.1542339E-02  0.3201109E+03 -0.9851031E+02 -0.3052159E+02  0.1699140E+06              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8640000E+01  0.1093526E-02  0.3020866E+03 -0.1037869E+03 -0.2810744E+02  0.1699140E+06              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8820000E+01  0.7023152E-03  0.2831256E+03 -0.1085305E+03 -0.2459943E+02  0.1699140E+06              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.3650925E-03  0.2633434E+03 -0.1125463E+03 -0.2001999E+02  0.1699140E+06              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9180000E+01  0.7808530E-04  0.2428899E+03 -0.1154389E+03 -0.1212031E+02  0.1699140E+06              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9360000E+01 -0.1626065E-03  0.2220228E+03 -0.1151210E+03  0.1565326E+02  0.1699140E+06              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9540000E+01 -0.3609619E-03  0.2016439E+03 -0.1118524E+03  0.2066381E+02  0.1699140E+06              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9720000E+01 -0.5208670E-03  0.1819172E+03 -0.1078663E+03  0.2362620E+02  0.1699140E+06              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01 -0.6460832E-03  0.1629403E+03 -0.1034285E+03  0.2568237E+02  0.1699140E+06              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1008000E+02 -0.7402292E-03  0.1447816E+03 -0.9867039E+02  0.2718601E+02  0.1699140E+06              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1026000E+02 -0.8067675E-03  0.1274913E+03 -0.9367663E+02  0.2830022E+02  0.1699140E+06              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1044000E+02 -0.8489953E-03  0.1111070E+03 -0.8850921E+02  0.2911563E+02  0.1699140E+06              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1062000E+02 -0.8700366E-03  0.9565644E+02 -0.8321683E+02  0.2968856E+02  0.1699140E+06              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.8728377E-03  0.8115963E+02 -0.7783975E+02  0.3005678E+02  0.1699140E+06              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1098000E+02 -0.8601629E-03  0.6762969E+02 -0.7241241E+02  0.3024702E+02  0.1699140E+06              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1116000E+02 -0.8345921E-03  0.5507395E+02 -0.6696506E+02  0.3027905E+02  0.1699140E+06              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1134000E+02 -0.7985196E-03  0.4349453E+02 -0.6152483E+02  0.3016794E+02  0.1699140E+06              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1152000E+02 -0.7541534E-03  0.3288881E+02 -0.5611642E+02  0.2992555E+02  0.1699140E+06              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02 -0.7035158E-03  0.2324987E+02 -0.5076259E+02  0.2956137E+02  0.1699140E+06              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1188000E+02 -0.6484447E-03  0.1456671E+02 -0.4548458E+02  0.2908319E+02  0.1699140E+06              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1206000E+02 -0.5905960E-03  0.6824602E+01 -0.4030232E+02  0.2849748E+02  0.1699140E+06              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1224000E+02 -0.5314460E-03  0.5225545E-02 -0.3523468E+02  0.2780968E+02  0.1699140E+06              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1242000E+02 -0.4722950E-03 -0.5913118E+01 -0.3029961E+02  0.2702439E+02  0.1699140E+06              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.4142715E-03 -0.1095536E+02 -0.2551432E+02  0.2614554E+02  0.1699140E+06              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1278000E+02 -0.3583370E-03 -0.1514955E+02 -0.2089534E+02  0.2517642E+02  0.1699140E+06              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1296000E+02 -0.3052914E-03 -0.1852673E+02 -0.1645869E+02  0.2411976E+02  0.1699140E+06              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1314000E+02 -0.2557785E-03 -0.2112083E+02 -0.1221992E+02  0.2297763E+02  0.1699140E+06              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1332000E+02 -0.2102930E-03 -0.2296865E+02 -0.8194313E+01  0.2175134E+02  0.1699140E+06              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02 -0.1691872E-03 -0.2410975E+02 -0.4396984E+01  0.2044120E+02  0.1699140E+06              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1368000E+02 -0.1326789E-03 -0.2458649E+02 -0.8431388E+00  0.1904597E+02  0.1699140E+06              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1386000E+02 -0.1008588E-03 -0.2444403E+02  0.2451572E+01  0.1756193E+02  0.1699140E+06              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1404000E+02 -0.7369979E-04 -0.2373046E+02  0.5470427E+01  0.1598091E+02  0.1699140E+06              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1422000E+02 -0.5106583E-04 -0.2249708E+02  0.8194465E+01  0.1428617E+02  0.1699140E+06              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.3272172E-04 -0.2079890E+02  0.1060000E+02  0.1244203E+02  0.1699140E+06              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1458000E+02 -0.1834365E-04 -0.1869581E+02  0.1265247E+02  0.1036323E+02  0.1699140E+06              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1476000E+02 -0.7530575E-05 -0.1625534E+02  0.1428536E+02  0.7779897E+01  0.1699140E+06              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1494000E+02  0.1828515E-06 -0.1356141E+02  0.1492205E+02 -0.7055581E+00  0.1699140E+06              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1512000E+02  0.5310324E-05 -0.1088918E+02  0.1422267E+02 -0.7065270E+01  0.1699140E+06              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02  0.8361396E-05 -0.8444933E+01  0.1283965E+02 -0.8301627E+01  0.1699140E+06              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1548000E+02  0.9802148E-05 -0.6268930E+01  0.1129685E+02 -0.8840593E+01  0.1699140E+06              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1566000E+02  0.1004751E-04 -0.4378825E+01  0.9690997E+01 -0.9002232E+01  0.1699140E+06              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1584000E+02  0.9457900E-05 -0.2780016E+01  0.8078910E+01 -0.8909854E+01  0.1699140E+06              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1602000E+02  0.8338182E-05 -0.1469648E+01  0.6500539E+01 -0.8627594E+01  0.1699140E+06              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.6938224E-05 -0.4386880E+00  0.4986542E+01 -0.8194596E+01  0.1699140E+06              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1638000E+02  0.5454616E-05  0.3268047E+00  0.3561687E+01 -0.7637129E+01  0.1699140E+06              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1656000E+02  0.4033324E-05  0.8448265E+00  0.2246739E+01 -0.6973408E+01  0.1699140E+06              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1674000E+02  0.2773127E-05  0.1136837E+01  0.1059818E+01 -0.6214595E+01  0.1699140E+06              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1692000E+02  0.1729708E-05  0.1227398E+01  0.1799869E-01 -0.5361177E+01  0.1699140E+06              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02  0.9203354E-06  0.1144151E+01 -0.8592481E+00 -0.4386009E+01  0.1699140E+06              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1728000E+02  0.3291344E-06  0.9186986E+00 -0.1536818E+01 -0.3142547E+01  0.1699140E+06              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1746000E+02 -0.8688479E-07  0.5913493E+00 -0.1782397E+01  0.4138984E+00  0.1699140E+06              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1764000E+02 -0.3901427E-06  0.2773596E+00 -0.1439868E+01  0.3391970E+01  0.1699140E+06              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1782000E+02 -0.6405124E-06  0.7324582E-01 -0.7710517E+00  0.4039327E+01  0.1699140E+06              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.8769153E-06  0.0000000E+00  0.0000000E+00  0.4527914E+01  0.1699140E+06              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.9000000E+02  0.1031866E+00  0.4473253E+03 -0.1154389E+03 -0.1807228E-01                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
   14  0.1950000E+05  0.4093146E-04  0.1980676E-06                                                      Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept
  0.0000000E+00  0.6318885E-02 -0.1302961E+03  0.4000000E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.1500000E+04  0.6649079E-02 -0.1352082E+03  0.4000000E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.3000000E+04  0.7020252E-02 -0.1406611E+03  0.4000000E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.4500000E+04  0.7440292E-02 -0.1467626E+03  0.4000000E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.6000000E+04  0.7921192E-02 -0.1536537E+03  0.4000000E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.7500000E+04  0.8478107E-02 -0.1615196E+03  0.4000000E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.9000000E+04  0.9132765E-02 -0.1706185E+03  0.4000000E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.1050000E+05  0.9915533E-02 -0.1813143E+03  0.4000000E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.1200000E+05  0.1087239E-01 -0.1941540E+03  0.4000000E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.1350000E+05  0.1207806E-01 -0.2099922E+03 -0.4195356E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.1500000E+05  0.1367004E-01 -0.2303155E+03 -0.4679837E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.1650000E+05  0.1591371E-01 -0.2580081E+03 -0.5325054E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.1800000E+05  0.1946237E-01 -0.2999850E+03 -0.6303926E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.1950000E+05  0.2679900E-01 -0.3819928E+03 -0.8148600E+02                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
