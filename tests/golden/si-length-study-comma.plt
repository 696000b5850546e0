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
  0.0000000E+00  0.8804816E-02 -0.2340184E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+00  0.8782504E-02 -0.2178083E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+00  0.8718659E-02 -0.2015796E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+00  0.8616376E-02 -0.1853336E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+00  0.8478753E-02 -0.1690716E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.8308891E-02 -0.1527952E+03  0.9000000E+02  0.0000000E+00  0.1699140E+06              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+01  0.8109893E-02 -0.1365057E+03  0.8890063E+02 -0.1221520E+02  0.1699140E+06              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+01  0.7884865E-02 -0.1206002E+03  0.8662119E+02 -0.1311188E+02  0.1699140E+06              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+01  0.7636841E-02 -0.1051092E+03  0.8418189E+02 -0.1399154E+02  0.1699140E+06              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+01  0.7368774E-02 -0.9006245E+02  0.8158606E+02 -0.1485093E+02  0.1699140E+06              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.7083534E-02 -0.7548918E+02  0.7883767E+02 -0.1568678E+02  0.1699140E+06              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+01  0.6783899E-02 -0.6141769E+02  0.7594123E+02 -0.1649585E+02  0.1699140E+06              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+01  0.6472552E-02 -0.4787540E+02  0.7290187E+02 -0.1727491E+02  0.1699140E+06              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+01  0.6152076E-02 -0.3488870E+02  0.6972525E+02 -0.1802077E+02  0.1699140E+06              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+01  0.5824948E-02 -0.2248288E+02  0.6641767E+02 -0.1873021E+02  0.1699140E+06              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.5493533E-02 -0.1068199E+02  0.6298595E+02 -0.1940003E+02  0.1699140E+06              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2880000E+01  0.5160080E-02  0.4912483E+00  0.5943751E+02 -0.2002704E+02  0.1699140E+06              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3060000E+01  0.4826721E-02  0.1101557E+02  0.5578035E+02 -0.2060804E+02  0.1699140E+06              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3240000E+01  0.4495463E-02  0.2087125E+02  0.5202304E+02 -0.2113984E+02  0.1699140E+06              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3420000E+01  0.4168185E-02  0.3004021E+02  0.4817473E+02 -0.2161924E+02  0.1699140E+06              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.3846635E-02  0.3850613E+02  0.4424512E+02 -0.2204304E+02  0.1699140E+06              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3780000E+01  0.3532427E-02  0.4625455E+02  0.4024452E+02 -0.2240803E+02  0.1699140E+06              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3960000E+01  0.3227039E-02  0.5327297E+02  0.3618381E+02 -0.2271098E+02  0.1699140E+06              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4140000E+01  0.2931810E-02  0.5955100E+02  0.3207445E+02 -0.2294864E+02  0.1699140E+06              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4320000E+01  0.2647936E-02  0.6508037E+02  0.2792848E+02 -0.2311772E+02  0.1699140E+06              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.2376472E-02  0.6985515E+02  0.2375854E+02 -0.2321488E+02  0.1699140E+06              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4680000E+01  0.2118329E-02  0.7387177E+02  0.1957790E+02 -0.2323674E+02  0.1699140E+06              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4860000E+01  0.1874271E-02  0.7712918E+02  0.1540041E+02 -0.2317977E+02  0.1699140E+06              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5040000E+01  0.1644921E-02  0.7962895E+02  0.1124060E+02 -0.2304034E+02  0.1699140E+06              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5220000E+01  0.1430755E-02  0.8137538E+02  0.7113655E+01 -0.2281459E+02  0.1699140E+06              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.1232106E-02  0.8237563E+02  0.3035490E+01 -0.2249835E+02  0.1699140E+06              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5580000E+01  0.1049165E-02  0.8263987E+02 -0.9771916E+00 -0.2208701E+02  0.1699140E+06              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5760000E+01  0.8819816E-03  0.8218140E+02 -0.4906798E+01 -0.2157529E+02  0.1699140E+06              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5940000E+01  0.7304692E-03  0.8101684E+02 -0.8734694E+01 -0.2095689E+02  0.1699140E+06              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6120000E+01  0.5944055E-03  0.7916632E+02 -0.1244097E+02 -0.2022395E+02  0.1699140E+06              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01  0.4734376E-03  0.7665375E+02 -0.1600407E+02 -0.1936603E+02  0.1699140E+06              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6480000E+01  0.3670864E-03  0.7350715E+02 -0.1940018E+02 -0.1836848E+02  0.1699140E+06              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6660000E+01  0.2747519E-03  0.6975910E+02 -0.2259461E+02 -0.1712525E+02  0.1699140E+06              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6840000E+01  0.1957194E-03  0.6545020E+02 -0.2552798E+02 -0.1546770E+02  0.1699140E+06              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7020000E+01  0.1291672E-03  0.6063454E+02 -0.2814578E+02 -0.1361905E+02  0.1699140E+06              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.7417713E-04  0.5537242E+02 -0.3040191E+02 -0.1144899E+02  0.1699140E+06              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7380000E+01  0.2974571E-04  0.4973459E+02 -0.3220129E+02 -0.8544201E+01  0.1699140E+06              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7560000E+01 -0.5202076E-05  0.4381567E+02 -0.3254024E+02  0.4778133E+01  0.1699140E+06              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7740000E+01 -0.3179489E-04  0.3804780E+02 -0.3130923E+02  0.8899711E+01  0.1699140E+06              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7920000E+01 -0.5113256E-04  0.3256501E+02 -0.2955915E+02  0.1054573E+02  0.1699140E+06              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01 -0.6426059E-04  0.2742112E+02 -0.2757458E+02  0.1150496E+02  0.1699140E+06              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8280000E+01 -0.7215983E-04  0.2264763E+02 -0.2545131E+02  0.1208702E+02  0.1699140E+06              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8460000E+01 -0.7574052E-04  0.1826381E+02 -0.2324616E+02  0.1241459E+02  0.1699140E+06              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8640000E+01 -0.7583857E-04  0.1428066E+02 -0.2099924E+02  0.1255117E+02  0.1699140E+06              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8820000E+01 -0.7321352E-04  0.1070295E+02 -0.1874151E+02  0.1253474E+02  0.1699140E+06              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.6854758E-04  0.7530439E+01 -0.1649825E+02  0.1239032E+02  0.1699140E+06              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9180000E+01 -0.6244570E-04  0.4758731E+01 -0.1429093E+02  0.1213550E+02  0.1699140E+06              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9360000E+01 -0.5543641E-04  0.2379804E+01 -0.1213824E+02  0.1178327E+02  0.1699140E+06              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9540000E+01 -0.4797332E-04  0.3824517E+00 -0.1005682E+02  0.1134363E+02  0.1699140E+06              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9720000E+01 -0.4043731E-04 -0.1247400E+01 -0.8061692E+01  0.1082445E+02  0.1699140E+06              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01 -0.3313915E-04 -0.2526433E+01 -0.6166609E+01  0.1023202E+02  0.1699140E+06              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1008000E+02 -0.2632275E-04 -0.3473731E+01 -0.4384308E+01  0.9571325E+01  0.1699140E+06              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1026000E+02 -0.2016873E-04 -0.4110620E+01 -0.2726745E+01  0.8846032E+01  0.1699140E+06              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1044000E+02 -0.1479855E-04 -0.4460545E+01 -0.1205362E+01  0.8058226E+01  0.1699140E+06              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1062000E+02 -0.1027892E-04 -0.4549001E+01  0.1685493E+00  0.7207458E+01  0.1699140E+06              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.6626724E-05 -0.4403545E+01  0.1383165E+01  0.6288277E+01  0.1699140E+06              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1098000E+02 -0.3814212E-05 -0.4053971E+01  0.2424588E+01  0.5283085E+01  0.1699140E+06              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1116000E+02 -0.1774731E-05 -0.3532877E+01  0.3272267E+01  0.4135570E+01  0.1699140E+06              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1134000E+02 -0.4089146E-06 -0.2877487E+01  0.3875282E+01  0.2564592E+01  0.1699140E+06              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1152000E+02  0.4082088E-06 -0.2138757E+01  0.3873871E+01 -0.2580265E+01  0.1699140E+06              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02  0.8175039E-06 -0.1483445E+01  0.3345437E+01 -0.3291229E+01  0.1699140E+06              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1188000E+02  0.9439287E-06 -0.9346414E+00  0.2734654E+01 -0.3495249E+01  0.1699140E+06              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1206000E+02  0.8921317E-06 -0.4990034E+00  0.2106960E+01 -0.3479122E+01  0.1699140E+06              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1224000E+02  0.7451824E-06 -0.1760463E+00  0.1493547E+01 -0.3336576E+01  0.1699140E+06              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1242000E+02  0.5646638E-06  0.3882095E-01  0.9123039E+00 -0.3121684E+01  0.1699140E+06              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.3915477E-06  0.1525423E+00  0.3722992E+00 -0.2878369E+01  0.1699140E+06              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1278000E+02  0.2475191E-06  0.1729914E+00  0.3636757E-01 -0.8542046E+00  0.1699140E+06              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1296000E+02  0.1364773E-06  0.1657494E+00 -0.8347801E-01 -0.4774130E+00  0.1699140E+06              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1314000E+02  0.5704136E-07  0.1430250E+00 -0.1446482E+00 -0.2022555E+00  0.1699140E+06              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1332000E+02  0.4878110E-08  0.1137353E+00 -0.1644291E+00 -0.1753215E-01  0.1699140E+06              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02 -0.2559757E-07  0.8386772E-01 -0.1576144E+00  0.9325074E-01  0.1699140E+06              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1368000E+02 -0.4008095E-07  0.5701430E-01 -0.1359019E+00  0.1479991E+00  0.1699140E+06              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1386000E+02 -0.4369258E-07  0.3495117E-01 -0.1078644E+00  0.1635289E+00  0.1699140E+06              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1404000E+02 -0.4063956E-07  0.1818338E-01 -0.7927149E-01  0.1541700E+00  0.1699140E+06              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1422000E+02 -0.3411924E-07  0.6409128E-02 -0.5358873E-01  0.1311939E+00  0.1699140E+06              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.2637681E-07 -0.1114986E-02 -0.3252914E-01  0.1028015E+00  0.1699140E+06              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1458000E+02 -0.1884698E-07 -0.5308235E-02 -0.1657623E-01  0.7445302E-01  0.1699140E+06              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1476000E+02 -0.1232935E-07 -0.7088751E-02 -0.5432348E-02  0.4936791E-01  0.1699140E+06              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1494000E+02 -0.7163443E-08 -0.7269138E-02  0.1627344E-02  0.2907311E-01  0.1699140E+06              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1512000E+02 -0.3383645E-08 -0.6506932E-02  0.5496673E-02  0.1391943E-01  0.1699140E+06              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02 -0.8446200E-09 -0.5293179E-02  0.7066385E-02  0.3521822E-02  0.1699140E+06              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1548000E+02  0.6850770E-09 -0.3964864E-02  0.7122758E-02 -0.2895460E-02  0.1699140E+06              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1566000E+02  0.1458735E-08 -0.2730023E-02  0.6299731E-02 -0.6249284E-02  0.1699140E+06              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1584000E+02  0.1711819E-08 -0.1697423E-02  0.5068283E-02 -0.7433467E-02  0.1699140E+06              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1602000E+02  0.1641231E-08 -0.9055227E-03  0.3749097E-02 -0.7224159E-02  0.1699140E+06              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.1397974E-08 -0.3476071E-03  0.2537554E-02 -0.6237430E-02  0.1699140E+06              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1638000E+02  0.1088433E-08  0.8245535E-05  0.1533143E-02 -0.4922697E-02  0.1699140E+06              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1656000E+02  0.7804644E-09  0.2046021E-03  0.7680688E-03 -0.3578124E-02  0.1699140E+06              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1674000E+02  0.5115103E-09  0.2850099E-03  0.2320903E-03 -0.2377192E-02  0.1699140E+06              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1692000E+02  0.2969033E-09  0.2883722E-03 -0.1077444E-03 -0.1398749E-02  0.1699140E+06              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02  0.1372844E-09  0.2463903E-03 -0.2926398E-03 -0.6556448E-03  0.1699140E+06              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1728000E+02  0.2464841E-10  0.1831444E-03 -0.3623879E-03 -0.1193349E-03  0.1699140E+06              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1746000E+02 -0.5306475E-10  0.1160163E-03 -0.3496876E-03  0.2604501E-03  0.1699140E+06              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1764000E+02 -0.1086554E-09  0.5731688E-04 -0.2775882E-03  0.5406538E-03  0.1699140E+06              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1782000E+02 -0.1533165E-09  0.1612969E-04 -0.1593214E-03  0.7734224E-03  0.1699140E+06              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.1949020E-09  0.0000000E+00  0.0000000E+00  0.9968149E-03  0.1699140E+06              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
   17                                                                                                   Line 11a: Num. points on Ytop vs. pile length curve for load case 1
  0.1800000E+02  0.8804816E-02 -0.2340184E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1710000E+02  0.8715158E-02 -0.2327129E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1620000E+02  0.8918190E-02 -0.2357126E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1530000E+02  0.8807888E-02 -0.2341541E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1440000E+02  0.8702370E-02 -0.2326092E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1350000E+02  0.8841479E-02 -0.2346210E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1260000E+02  0.8718488E-02 -0.2328366E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1170000E+02  0.8809636E-02 -0.2341800E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1080000E+02  0.8869340E-02 -0.2350573E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.9900000E+01  0.8948906E-02 -0.2355954E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.9000000E+01  0.9496334E-02 -0.2384135E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.8100000E+01  0.1071539E-01 -0.2479348E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.7200000E+01  0.1207951E-01 -0.2645064E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.6300000E+01  0.1297297E-01 -0.2848464E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.5400000E+01  0.1295622E-01 -0.2977899E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.4500000E+01  0.1711540E-01 -0.2728469E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.3600000E+01  0.4666486E-01 -0.2245654E+03  0.9000000E+02                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.9000000E+02  0.8804816E-02 -0.2340184E+03  0.9000000E+02  0.2891206E-16                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
