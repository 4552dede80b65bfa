-- A hit for slow devices and for other units: fewer sparks, no flash.
return (require "effects").sparks("HitSpark", 14, "Mat/Effect/Spark.mat", false)
